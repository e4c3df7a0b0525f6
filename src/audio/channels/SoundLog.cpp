/*
 * Builds log lines in one shared string and hands a copy of each to the engine's log at the
 * matching level. A write trims the string, appends the parts and then sends, in that order.
 */
#include "audio/channels/SoundLog.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/EngineLog.h"

namespace RQFrame {

RQ_ENUM(LogLevel, Debug, Warn, Error);

std::string& SoundLog::StrBuffer() {
  struct Buffer : std::string {
    Buffer() { reserve(kStrBufferInitSize); }
  };
  return ProcessWide<Buffer>();
}

void SoundLog::TrimStringBuffer() {
  std::string& buffer = StrBuffer();
  // This measures the line before, since trimming comes first in a write: the memory of a
  // 5000-character line is held until the next line begins. Shorter lines keep their capacity for
  // reuse.
  const bool was_long = buffer.size() >= kTrimStrBufferSize;
  buffer.clear();
  if (!was_long) return;
  buffer.shrink_to_fit();
  buffer.reserve(kStrBufferInitSize);
}

void SoundLog::Send(LogLevel level) {
  const std::string line = StrBuffer();  // a listener of the console may log in its turn
  switch (level) {
    case LogLevel::Debug:
      return Log(line);
    case LogLevel::Warn:
      return LogWarning(line);
    case LogLevel::Error:
      return LogError(line);
  }
}

void SoundLog::Log(const std::string& line) { EngineLog::Info(line); }

void SoundLog::LogWarning(const std::string& line) { EngineLog::Warning(line); }

void SoundLog::LogError(const std::string& line) { EngineLog::Error(line); }

std::string_view ClipNameOf(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->Name() : std::string_view(); }

std::string_view ClipNameOf(Handle<AudioSource> source) {
  return source ? ClipNameOf(source->Clip()) : std::string_view();
}

}  // namespace RQFrame
