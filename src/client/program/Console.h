#pragma once

#include <atomic>
#include <chrono>
#include <string_view>

#include "engine/EngineLog.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What the person who started the client sees of it. News goes to the standard output. While the console exists, the
/// error lines of the game's log join those of the engine's on the error stream, and both kinds are counted.
class Console {
 public:
  Console();
  Console(const Console&) = delete;
  ~Console();

  /// Prints a line behind the time.
  void Say(std::string_view news) const;

  /// By the device's clock, since the console was made.
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  int ErrorCount() const { return error_count_; }

 private:
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::atomic<int> error_count_ = 0;
  Delegate<void(std::string_view)> game_listener_;
  EngineLog::Listener engine_listener_;
};

}  // namespace RQFrame
