/*
 * Writes and reads log records as two blocks in a row, the time and then the line, each encoded
 * through RQUtil. Reading checks the size of each block and the brackets around the time, and
 * throws FormatError when either is wrong.
 */
#include "foundation/log/LogRecord.h"

#include "foundation/files/RQUtil.h"
#include "foundation/text/ByteHelper.h"
#include "foundation/text/StringHelper.h"

namespace RQFrame {
namespace {

void WriteBlock(Stream& stream, const std::string& text) {
  Bytes bytes = StringHelper::ToByteArray(text);
  RQUtil::WriteEncryptTone(stream, bytes, 0, static_cast<int>(bytes.size()), true);
}

std::string ReadBlock(Stream& stream) {
  constexpr int kLengthSize = 4;
  const int64_t start = stream.Position();
  int count = 0;
  const Bytes bytes = RQUtil::ReadDecryptTone(stream, nullptr, 0, count, true);
  // A whole block moves the stream by its 4 length bytes plus count, so by 14 for a count of 10;
  // any other distance counts as damage.
  if (stream.Position() - start != kLengthSize + count) {
    throw FormatError(Format("The log is cut off or damaged at byte {0}.", start));
  }
  return ByteHelper::ToStr(bytes);
}

}  // namespace

std::optional<LogRecord> LogRecord::ReadFrom(Stream& stream) {
  if (stream.Position() >= stream.Length()) return std::nullopt;
  std::string time = ReadBlock(stream);
  if (!time.starts_with('[') || !time.ends_with(']')) throw FormatError("A record of the log has no time stamp.");
  return LogRecord{std::move(time), ReadBlock(stream)};
}

void LogRecord::WriteTo(Stream& stream) const {
  WriteBlock(stream, Time);
  WriteBlock(stream, Line);
}

}  // namespace RQFrame
