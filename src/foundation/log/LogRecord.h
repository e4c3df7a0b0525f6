#pragma once

#include <optional>
#include <string>

#include "base/io/Stream.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One record of a ".mone" file, which holds nothing else: two Tone blocks.
struct LogRecord {
  /// "[HH:mm:ss]", in local time.
  std::string Time;
  /// The message behind its prefix.
  std::string Line;

  /// Nothing at the end of the stream. Throws `FormatError` for a record that is cut off or damaged.
  static std::optional<LogRecord> ReadFrom(Stream& stream);

  void WriteTo(Stream& stream) const;
};

}  // namespace RQFrame
