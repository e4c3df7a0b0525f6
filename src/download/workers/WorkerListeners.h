#pragma once

#include <cstdint>
#include <string>

// How download workers report. Every call comes on the worker's thread.

namespace RQFrame {

class DownFlagment;
class DownloadTask;

class TaskListener {
 public:
  virtual ~TaskListener() = default;

  virtual void notifyTaskStart(DownloadTask& task) = 0;
  virtual void notifyFlagmentStart(DownFlagment& flagment) = 0;
  /// The fragment is complete, or the download has been stopped.
  virtual void notifyFlagmentEnd(DownFlagment& flagment) = 0;
  virtual void notifyTaskEnd(DownloadTask& task) = 0;
};

/// `des` is a text for the user. A listener stops the table when it wants the workers to give up.
class ExceptionListener {
 public:
  virtual ~ExceptionListener() = default;

  virtual void notifyMemoryFull(int32_t downloaded_count, int32_t total_size, const std::string& des,
                                int64_t space_usable) = 0;
  /// The network showed a login page in the file's place.
  virtual void notifyWebAuth(const std::string& des) = 0;
  virtual void notifyDownloadError(int32_t downloaded_count, int32_t total_size, const std::string& des) = 0;
};

}  // namespace RQFrame
