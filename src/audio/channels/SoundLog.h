#pragma once

#include <string>
#include <string_view>

#include "base/text/Format.h"
#include "engine/audio/AudioSource.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class LogLevel { Debug, Warn, Error };

/// The console log of the sound-event classes. A line is its tag, ":" and its parts with nothing between them; no text
/// is built for a line below `logLevel`. Main thread only.
class SoundLog {
 public:
  static inline LogLevel logLevel = LogLevel::Error;

  static void Debug(std::string_view tag, const auto&... parts) {
    if (logLevel <= LogLevel::Debug) WriteLog(LogLevel::Debug, tag, parts...);
  }
  static void Warning(std::string_view tag, const auto&... parts) {
    if (logLevel <= LogLevel::Warn) WriteLog(LogLevel::Warn, tag, parts...);
  }
  static void Error(std::string_view tag, const auto&... parts) { WriteLog(LogLevel::Error, tag, parts...); }

  /// Writes whatever `logLevel` is. Null adds nothing, and an enumeration its name.
  static void WriteLog(LogLevel level, std::string_view tag, const auto&... parts) {
    TrimStringBuffer();
    StrBuffer().append(tag).append(":");
    (StrBuffer().append(TextOf(parts)), ...);
    Send(level);
  }

  /// Empties the buffer that all lines share, and gives back the memory that a very long line took.
  static void TrimStringBuffer();

  static void Log(const std::string& line);
  static void LogWarning(const std::string& line);
  static void LogError(const std::string& line);

 private:
  static constexpr size_t kTrimStrBufferSize = 4096;
  static constexpr size_t kStrBufferInitSize = 128;

  static std::string& StrBuffer();
  static void Send(LogLevel level);
};

// For log lines: empty where there is no clip.

std::string_view ClipNameOf(const std::shared_ptr<AudioClip>& clip);
std::string_view ClipNameOf(Handle<AudioSource> source);

}  // namespace RQFrame
