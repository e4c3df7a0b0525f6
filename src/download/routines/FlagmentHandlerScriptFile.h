#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/io/FileStream.h"
#include "base/objects/Delegate.h"
#include "download/fragments/DownFlagment.h"
#include "download/fragments/FlagmentManager.h"
#include "foundation/Vocabulary.h"
#include "platform/http/HttpRequest.h"

namespace RQFrame {

/// Writes the answer to one request for a fragment into the shared temporary file, chunk by chunk. An answer that is
/// not that fragment, or states no length, fails the request unwritten. Main thread only.
class FlagmentHandlerScriptFile : public DownloadHandler {
 public:
  /// With `file_size`, an answer about a file of another size is refused too. With `table`, the transfer is aborted
  /// once that table has been closed: a request can outlive its round, and the file may have been moved into place.
  FlagmentHandlerScriptFile(std::string save_path, std::shared_ptr<DownFlagment> flagment,
                            std::weak_ptr<HttpRequest> request, std::optional<int64_t> file_size = std::nullopt,
                            std::shared_ptr<const FlagmentManager> table = nullptr);

  /// Runs when the transfer is complete.
  Action CompleteAction;

  void ReceiveContentLengthHeader(uint64_t content_length) override;
  bool ReceiveData(ByteView data) override;
  void CompleteContent() override;
  float GetProgress() const override;
  void Dispose() override { close(); }

  void close() { file_ = nullptr; }

 private:
  bool IsRoundOver() const { return table_ && table_->Exit; }

  std::string save_path_;
  std::shared_ptr<DownFlagment> flagment_;
  std::weak_ptr<HttpRequest> request_;
  std::optional<int64_t> file_size_;
  std::shared_ptr<const FlagmentManager> table_;

  std::unique_ptr<FileStream> file_;
  bool is_accepted_ = false;
  int64_t writable_ = 0;  ///< How much more of the body belongs to the fragment.
  uint64_t content_length_ = 0;
  uint64_t receive_length_ = 0;
};

}  // namespace RQFrame
