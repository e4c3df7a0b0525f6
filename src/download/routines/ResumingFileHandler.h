#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/io/FileStream.h"
#include "foundation/Vocabulary.h"
#include "platform/http/HttpRequest.h"

namespace RQFrame {

/// Receives a whole file through one request, going on from the bytes that it already has. It appends a 206 that starts
/// at their end and rewrites the file from a 200; any other answer fails the request and leaves the file alone.
class ResumingFileHandler final : public DownloadHandler {
 public:
  /// Makes the request ask for what `path` lacks, and receive it there.
  static void Attach(HttpRequest& request, const std::string& path);

  ResumingFileHandler(std::weak_ptr<HttpRequest> request, std::string path, int64_t offset);

  bool ReceiveData(ByteView data) override;
  void CompleteContent() override;
  void Dispose() override { file_.reset(); }

 private:
  /// Judges the answer and opens the file, the first time.
  FileStream& File();

  std::weak_ptr<HttpRequest> request_;
  std::string path_;
  int64_t offset_;
  std::optional<FileStream> file_;
  // What a 206 states.
  std::optional<int64_t> final_length_;
  int64_t writable_ = 0;
};

}  // namespace RQFrame
