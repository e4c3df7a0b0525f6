#pragma once

#include "foundation/services/ServiceBehaviour.h"

namespace RQFrame {

/// The service that owns the engine's time scale: pause, play, fades and slow motion. Every `time` is the length of a
/// fade in real seconds, and 0 means at once. Registered under its own class.
class CustomTimeManager : public ServiceBehaviour, public IService {
 public:
  Steps BindService() override;

  float Scale() const { return scale_; }
  /// Clamps to 0..3. At 0.001 or less the game is paused and `Scale` reads 0, though the engine keeps the small value.
  void SetScale(float scale);

  bool IsPaused() const { return is_paused_; }
  bool IsFading() const { return is_fading_; }
  /// A fade towards pause is under way.
  bool WillPause() const { return will_pause_; }
  /// The real seconds between the last two frames.
  float DeltaTime() const { return delta_time_; }

  /// Leaves the recovery of an `AutoPlay` pending.
  void Pause(float time = 0.0f);
  void Play(float time = 0.0f, float scale = 1.0f);
  /// Plays when paused or about to be; otherwise pauses.
  void TogglePause(float time = 0.0f, float playScale = 1.0f);
  /// Replaces any fade under way. Here a `time` of 0 is an `OutOfRangeError`.
  void FadeTo(float scale, float time);
  /// Plays at `scale`, and `scaleDuration` unscaled seconds after reaching it fades back to 1.
  void AutoPlay(float time, float scale, float scaleDuration);

 protected:
  void OnStarted() override;

 private:
  Steps UpdateDeltaTime();
  Steps Fade(float target, float time);
  Steps RecoverAfter(float seconds);
  void StopStepper();

  float scale_ = 1.0f;
  float unsnapped_scale_ = 1.0f;  // what a fade adds to; else a slow one could never climb out of the pause
  float delta_time_ = 0.0f;
  bool is_paused_ = false;
  bool is_fading_ = false;
  bool will_pause_ = false;
  RoutineHandle fade_;
  RoutineHandle recovery_;
};

}  // namespace RQFrame
