#include "download/routines/MultiRoutineDownload.h"

#include "download/fragments/DownloadErrorText.h"
#include "foundation/log/Log.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {
namespace {

constexpr int kMostFruitlessRestarts = 3;

}  // namespace

MultiRoutineDownload::MultiRoutineDownload(RoutineDownloadOrder order, int32_t total_size)
    : order_(std::move(order)),
      total_size_(total_size),
      files_(ResumeFiles::For(order_.Url, order_.SavePath, order_.IsInPlace)) {
  order_.Host = RequestHost(order_.Host);
}

void MultiRoutineDownload::Run() {
  try {
    table_ = HttpRequestService::createFlagmentManager(order_.Url, files_.TempPath, files_.RecordPath, files_.UrlHash,
                                                       total_size_, order_.MaxRoutine);
  } catch (const Error& error) {
    Log::Exception(error, "fileURL:" + order_.Url);
    return order_.Fail(error.what());
  }
  if (table_->IsComplete()) return Finish();
  most_downloaded_ = std::max(most_downloaded_, table_->getDownloadedCount());
  StartProgressTimer();
  RequestFlagments();
}

void MultiRoutineDownload::StartProgressTimer() {
  const auto tick = [weak = Weak(this)](Object& timer, const RQEventArgs&) {
    const auto self = weak.lock();
    if (!self) return static_cast<Timer&>(timer).StopTimer();  // The host has gone, but its object has not.
    FlagmentManager& table = *self->table_;
    self->files_.Save(table);
    const int32_t speed = table.getNetworkSpeed();
    if (self->order_.OnProgress) self->order_.OnProgress(table.getDownloadedCount(), table.getTotalSize(), speed);
  };
  timer_ = Timer::StartTimer(order_.Host->GetSceneObject(), tick, order_.ProgressPeriod, true);
}

void MultiRoutineDownload::RequestFlagments() {
  // All are taken first: a request may fail, and free its fragment, inside the call that starts it.
  std::vector<std::shared_ptr<DownFlagment>> taken;
  while (auto flagment = table_->fetchNextFlagment()) taken.push_back(std::move(flagment));

  RoutineDownloadOrder part = order_;
  part.SavePath = files_.TempPath;
  for (const auto& flagment : taken) {
    part.OnComplete = Bind(this, [this, flagment] { OnFlagmentEnded(flagment); });
    part.OnError =
        Bind(this, [this, flagment](const std::optional<std::string>& error) { OnFlagmentFailed(flagment, error); });
    part.RequestFlagment(flagment, total_size_, table_);
  }
}

void MultiRoutineDownload::OnFlagmentEnded(const std::shared_ptr<DownFlagment>& flagment) {
  table_->releaseFlagment(flagment);
  if (table_->Exit) return;
  if (table_->IsComplete()) {
    Finish();
  } else if (table_->getDownloadingFlagmentCount() == 0) {
    Restart();
  }
}

void MultiRoutineDownload::OnFlagmentFailed(const std::shared_ptr<DownFlagment>& flagment,
                                            const std::optional<std::string>& error) {
  table_->releaseFlagment(flagment);
  if (table_->Exit || table_->getDownloadingFlagmentCount() > 0) return;
  Stop();
  order_.Fail(error);
}

void MultiRoutineDownload::Restart() {
  Stop();
  const int32_t downloaded = table_->getDownloadedCount();
  const int fruitless = downloaded > most_downloaded_ ? 0 : fruitless_restarts_ + 1;
  if (fruitless > kMostFruitlessRestarts) return order_.Fail(DownloadErrorText::kAbnormalResponse);

  Log::InfoToFile("[HttpRequestService] reStart HttpGetRequestBigFile url:" + order_.Url);
  const auto next = New<MultiRoutineDownload>(order_, total_size_);
  next->most_downloaded_ = std::max(most_downloaded_, downloaded);
  next->fruitless_restarts_ = fruitless;
  next->Run();
}

void MultiRoutineDownload::Finish() {
  Stop();
  order_.Finish(files_.TempPath, files_.RecordPath);
}

void MultiRoutineDownload::Stop() {
  table_->Close();
  files_.Save(*table_);
  if (timer_) timer_->StopTimer();
}

}  // namespace RQFrame
