#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "foundation/events/RQEventArgs.h"

namespace RQFrame {

/// Raises `EventRaise` after an interval, once or again and again, and removes itself when it has finished or been
/// stopped. It raises at most one event in a frame, and carries no time over to the next period.
class Timer : public Component {
 public:
  /// Adds a running timer to `target`; for a null target, logs an error and gives null. The interval is in scaled
  /// seconds, or in real ones with `isRealTime`.
  static Handle<Timer> StartTimer(Handle<SceneObject> target, EventHandler<> handler, float interval,
                                  bool repeat = false, bool isRealTime = false);

  EventOf<> EventRaise;

  /// Takes back a `StopTimer` of this frame.
  void StartTimer() { is_running_ = true; }
  /// The component removes itself in its next frame.
  void StopTimer() { is_running_ = false; }
  /// Begins a scaled period anew. A real-time period goes on.
  void ResetTimer() { elapsed_ = 0.0f; }
  bool IsTimerRunning() const { return is_running_; }

  /// The length of the period; it does not count down.
  float GetCurrentTime() const { return interval_; }
  /// The same, as in "05.00".
  std::string GetCurrentTimeString() const;

 protected:
  void OnFrame() override;

 private:
  void CountRealTime();
  void CountScaledTime();

  float interval_ = 0.0f;
  float elapsed_ = 0.0f;
  double real_period_start_ = 0.0;
  bool is_running_ = false;
  bool repeats_ = false;
  bool is_real_time_ = false;
};

}  // namespace RQFrame
