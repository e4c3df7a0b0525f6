#include "download/routines/FlagmentHandlerScriptFile.h"

#include <algorithm>

#include "download/fragments/DownloadErrorText.h"
#include "download/fragments/RangeAnswer.h"
#include "download/routines/LoginPage.h"
#include "download/workers/HttpDownloader.h"
#include "foundation/log/Log.h"

namespace RQFrame {

FlagmentHandlerScriptFile::FlagmentHandlerScriptFile(std::string save_path, std::shared_ptr<DownFlagment> flagment,
                                                     std::weak_ptr<HttpRequest> request,
                                                     std::optional<int64_t> file_size,
                                                     std::shared_ptr<const FlagmentManager> table)
    : save_path_(std::move(save_path)),
      flagment_(std::move(flagment)),
      request_(std::move(request)),
      file_size_(file_size),
      table_(std::move(table)) {
  if (!flagment_) throw ArgumentNullError("flagment");
}

void FlagmentHandlerScriptFile::ReceiveContentLengthHeader(uint64_t content_length) {
  content_length_ = content_length;
  const auto request = request_.lock();
  if (!request || file_ || IsRoundOver()) return;
  RefuseLoginPage(*request, save_path_);
  writable_ = std::min<int64_t>(
      WritableBytesOf(request->ResponseCode(), request->ResponseHeaders(), flagment_->NextOffset(), file_size_),
      flagment_->Remaining());
  if (writable_ <= 0) {
    return Log::Warning(Concat("[DownloadSinkFile] ReceiveContentLengthHeader Error contentLength:", content_length,
                               " mFlagmentIndex:", flagment_->mFlagmentIndex, " responseCode:", request->ResponseCode(),
                               " Content-Type:", request->GetResponseHeader("Content-Type").value_or("")));
  }
  file_ = HttpDownloader::openFileStreamShareWrite(save_path_);
  if (!file_) return Log::Error(Concat("[Flagment]Index:", flagment_->mFlagmentIndex, " 打开本地文件异常"));
  file_->SetPosition(flagment_->NextOffset());
  is_accepted_ = true;
}

bool FlagmentHandlerScriptFile::ReceiveData(ByteView data) {
  if (IsRoundOver()) close();
  if (!file_) return false;
  const ByteView own = data.first(std::min<size_t>(data.size(), writable_));
  if (!Log::Try([&] { file_->Write(own); }, "path:" + save_path_)) return false;
  flagment_->addDownloadCount(static_cast<int32_t>(own.size()));
  receive_length_ += own.size();
  writable_ -= std::ssize(own);
  if (writable_ > 0) return true;

  close();
  if (const auto request = request_.lock(); request && receive_length_ < content_length_) {
    CompleteContent();  // The rest belongs to other fragments.
    request->StopReceiving();
  }
  return true;
}

void FlagmentHandlerScriptFile::CompleteContent() {
  close();
  if (!is_accepted_) throw IOError(DownloadErrorText::kAbnormalResponse);  // It had no chunk to refuse.
  if (CompleteAction) CompleteAction();
}

float FlagmentHandlerScriptFile::GetProgress() const {
  return content_length_ == 0 ? 0.0f : static_cast<float>(receive_length_) / static_cast<float>(content_length_);
}

}  // namespace RQFrame
