#include "download/routines/ResumingFileHandler.h"

#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/Format.h"
#include "download/fragments/DownloadErrorText.h"
#include "download/fragments/RangeAnswer.h"
#include "download/routines/LoginPage.h"
#include "foundation/files/FileUtils.h"
#include "platform/http/ByteRange.h"

namespace RQFrame {

void ResumingFileHandler::Attach(HttpRequest& request, const std::string& path) {
  const int64_t offset = std::max<int64_t>(FileUtils::getFileLength(path), 0);
  if (offset > 0) request.SetRequestHeader("Range", Format("bytes={0}-", offset));
  request.Receiver = std::make_shared<ResumingFileHandler>(Weak(&request), path, offset);
}

ResumingFileHandler::ResumingFileHandler(std::weak_ptr<HttpRequest> request, std::string path, int64_t offset)
    : request_(std::move(request)), path_(std::move(path)), offset_(offset) {}

bool ResumingFileHandler::ReceiveData(ByteView data) {
  FileStream& file = File();
  if (final_length_) data = data.first(std::min<size_t>(data.size(), writable_));
  file.Write(data);
  writable_ -= std::ssize(data);
  return true;
}

void ResumingFileHandler::CompleteContent() {
  const int64_t length = File().Position();
  Dispose();
  if (length != final_length_.value_or(length)) throw EndOfStreamError("The answer ended before the file did.");
}

FileStream& ResumingFileHandler::File() {
  if (file_) return *file_;
  const std::shared_ptr<HttpRequest> request(request_);
  RefuseLoginPage(*request, path_);
  const bool is_whole = request->ResponseCode() == 200;
  if (!is_whole) {
    writable_ = WritableBytesOf(request->ResponseCode(), request->ResponseHeaders(), offset_, std::nullopt);
    if (writable_ == 0) throw IOError(DownloadErrorText::kAbnormalResponse);
    final_length_ =
        ContentRange::Parse(*request->GetResponseHeader("Content-Range"))->Total.value_or(offset_ + writable_);
  }
  CreateFolder(FolderOf(path_));
  file_.emplace(path_, is_whole ? FileMode::Create : FileMode::OpenOrCreate, FileAccess::Write);
  if (!is_whole) file_->SetPosition(offset_);
  return *file_;
}

}  // namespace RQFrame
