#include "download/DownloadAttempt.h"

#include "base/io/Files.h"
#include "engine/loop/Time.h"
#include "foundation/log/Log.h"

namespace RQFrame {

DownloadAttempt::DownloadAttempt(DownloadOrder order)
    : Order(std::move(order)),
      Files(ResumeFiles::For(Order.Url, Order.DestPath)),
      StartTime(Time::RealNow()),
      TotalSize(Order.TotalSize) {}

std::shared_ptr<FlagmentManager> DownloadAttempt::Table() const {
  const std::scoped_lock lock(mutex_);
  return table_;
}

bool DownloadAttempt::Begin(std::shared_ptr<FlagmentManager> table) {
  const std::scoped_lock lock(mutex_);
  if (is_closed_) return false;
  table_ = std::move(table);
  if (Order.Listener) {
    Log::Try([&] { Order.Listener->notifyDownloadStart(table_->getDownloadedCount(), TotalSize, "开始下载"); });
  }
  return !is_closed_;
}

void DownloadAttempt::Tick() {
  const std::scoped_lock lock(mutex_);
  if (is_closed_ || !table_) return;
  // Counted before the record is written: the workers only add to it, so the record never holds less than was
  // reported, and a kill right after a report loses none of what it told.
  const int32_t downloaded = table_->getDownloadedCount();
  Files.Save(*table_);
  const int32_t speed = table_->getNetworkSpeed();
  if (Order.Listener) Order.Listener->notifyDownloadProgress(downloaded, table_->getTotalSize(), speed);
}

bool DownloadAttempt::Close() {
  const std::scoped_lock lock(mutex_);
  if (is_closed_.exchange(true)) return false;
  if (!table_) return true;

  table_->Close();
  if (table_->IsOutdated && Order.IsSizedByServer) {
    // A download that resumes does not ask for the size, so this record would fail every later one as well.
    Log::Try([&] { DeleteFile(Files.RecordPath); }, "cfgPath:" + Files.RecordPath);
    TotalSize = -1;
  } else {
    Files.Save(*table_);
  }
  return true;
}

}  // namespace RQFrame
