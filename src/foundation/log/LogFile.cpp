#include "foundation/log/LogFile.h"

namespace RQFrame {

LogFile::~LogFile() {
  try {
    Flush();
  } catch (const IOError&) {
    // There is nowhere left to say so.
  }
}

void LogFile::Append(const LogRecord& record) {
  constexpr int64_t kBufferSize = 4096;
  record.WriteTo(gathered_);
  if (gathered_.Length() >= kBufferSize) Flush();
}

void LogFile::Flush() {
  const int64_t end = file_.Position();
  try {
    file_.Write(gathered_.TakeContents());
  } catch (const IOError&) {
    // Half a record, left by a full disk, would make all later ones unreadable.
    file_.SetPosition(end);
    file_.SetLength(end);
    throw;
  }
}

}  // namespace RQFrame
