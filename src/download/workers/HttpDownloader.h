#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/io/FileStream.h"
#include "download/fragments/FlagmentManager.h"
#include "download/workers/WorkerListeners.h"

namespace Engine {
class HttpResponse;
}

namespace RQFrame {

/// Fetches a fragment into the shared temporary file, and asks for a file's size. It blocks, so it is for worker
/// threads. A listener may be null.
class HttpDownloader {
 public:
  /// How many more requests, each through the next proxy, follow an answer with an error status.
  static inline std::atomic<int> DefaultRetryTimes = 3;

  virtual ~HttpDownloader() = default;

  /// Fetches the rest of `flagment`. True when it is complete, and when the table has been stopped. Bytes that were
  /// written before a failure stay counted.
  virtual bool startDownloadFile(const std::string& file_url, const std::string& save_path, DownFlagment& flagment,
                                 FlagmentManager& table, ExceptionListener* listener);

  /// The file's size by a HEAD request, never through a proxy. 0 when the server states none, when `is_cancelled` says
  /// so, and after a failure, which the listener hears of.
  static int32_t getTotalSizeInNetStream(const std::string& url, ExceptionListener* listener,
                                         std::function<bool()> is_cancelled = {});
  /// The total of a "Content-Range" value, or -1.
  static int64_t getTotalSizeInRange(const std::optional<std::string>& range);

  /// Opens or creates a file that others write to as well. A failure is logged and gives null.
  static std::unique_ptr<FileStream> openFileStreamShareWrite(const std::string& path);
  /// Reads `length` bytes to `offset` of the buffer, or as many as the stream has left, and gives the number.
  static int32_t readFully(Stream& stream, std::span<uint8_t> buffer, int32_t offset, int32_t length);

  /// Whether a worker should give up: the table has been stopped, or the process is ending.
  static bool IsStopped(const FlagmentManager& table);

 private:
  /// The 2xx answer to a request for the rest of the fragment, after redirects and retries; else null.
  static std::unique_ptr<HttpResponse> getNetStream(std::string url, const DownFlagment& flagment,
                                                    FlagmentManager& table, ExceptionListener* listener);
  static void CopyBody(HttpResponse& response, FileStream& file, DownFlagment& flagment, const FlagmentManager& table);
};

}  // namespace RQFrame
