#pragma once

#include <cstdint>

namespace Engine {

/// The engine's clock, in seconds since the start. Scaled and unscaled time stand still within a frame; real time goes
/// on. Main thread only, but for `RealNow` and `FrameCount`. Dates come from `WallClock`.
class Time {
 public:
  /// The number of the frame under way, or of the last one; 0 before the first.
  static int FrameCount();

  /// The length of this frame times the time scale; inside a physics step, the length of the step.
  static float Delta();
  static float UnscaledDelta();
  static double Now();
  static double UnscaledNow();
  static double RealNow();

  /// Takes effect in the next frame. A negative scale is an `OutOfRangeError`.
  static float Scale();
  static void SetScale(float scale);

  /// The scaled time between physics steps: 0.02 at first.
  static float PhysicsStep();
  static void SetPhysicsStep(float seconds);

  /// Cuts real and wall time loose from the device's clocks. From now on they move only by `FrameLoop::Step(seconds)`
  /// and `Spend`, so that a test or a scripted run goes the same way every time.
  static void UseSteppedClock();
  static bool IsStepped();
  /// Lets real time pass on a stepped clock, as slow work inside a frame would.
  static void Spend(double seconds);

 private:
  friend class FrameLoop;

  static void BeginFrame(double unscaled_seconds, double longest_scaled_step);
  /// Enters the next physics step that is due, or leaves the last one and gives false.
  static bool NextPhysicsStep();
};

}  // namespace Engine
