#pragma once

#include <string>

#include "base/io/FileStream.h"
#include "base/io/MemoryStream.h"
#include "foundation/log/LogRecord.h"

namespace RQFrame {

/// A log file that is open for appending. Records gather in a buffer and reach the file whole or not at all.
/// Failures are `IOError`s. Not locked.
class LogFile {
 public:
  explicit LogFile(const std::string& path) : file_(path, FileMode::Append, FileAccess::Write) {}
  /// Writes what has gathered, if it can.
  ~LogFile();

  void Append(const LogRecord& record);
  void Flush();

 private:
  FileStream file_;
  MemoryStream gathered_;
};

}  // namespace RQFrame
