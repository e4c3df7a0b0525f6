/*
 * Keeps the one clock of the process. `BeginFrame` moves scaled and unscaled time once a frame and
 * adds the scaled part to a store, which `NextPhysicsStep` spends one physics step at a time until
 * too little is left. Real time is read from the steady clock, or from a counter once
 * `UseSteppedClock` has been called.
 */
#include "engine/loop/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "base/Errors.h"
#include "base/ProcessWide.h"
#include "base/time/WallClock.h"

namespace Engine {
namespace {

/// Steps and frames are given as floats, whose sums miss a round number by about this much.
constexpr double kTolerance = 1e-6;

struct Clock {
  const std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
  std::atomic<bool> IsStepped = false;
  std::atomic<double> SteppedReal = 0.0;
  std::atomic<int> Frame = 0;

  double Scaled = 0.0;
  double Unscaled = 0.0;
  float Delta = 0.0f;
  float UnscaledDelta = 0.0f;
  float Scale = 1.0f;

  float PhysicsStep = 0.02f;
  double NotYetSimulated = 0.0;
  bool InPhysicsStep = false;
};

Clock& TheClock() { return ProcessWide<Clock>(); }

}  // namespace

int Time::FrameCount() { return TheClock().Frame; }
float Time::Delta() { return TheClock().InPhysicsStep ? TheClock().PhysicsStep : TheClock().Delta; }
float Time::UnscaledDelta() { return TheClock().UnscaledDelta; }
double Time::Now() { return TheClock().Scaled; }
double Time::UnscaledNow() { return TheClock().Unscaled; }
float Time::Scale() { return TheClock().Scale; }
float Time::PhysicsStep() { return TheClock().PhysicsStep; }
bool Time::IsStepped() { return TheClock().IsStepped; }

double Time::RealNow() {
  const Clock& clock = TheClock();
  if (clock.IsStepped) return clock.SteppedReal;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.Start).count();
}

void Time::SetScale(float scale) {
  // Written as a negation so that NaN, which fails these comparisons, is refused too.
  if (!(scale >= 0.0f && scale <= 100.0f)) throw OutOfRangeError("the time scale must lie between 0 and 100");
  TheClock().Scale = scale;
}

void Time::SetPhysicsStep(float seconds) {
  if (!(seconds >= 1e-4f)) throw OutOfRangeError("the physics step is too short");
  TheClock().PhysicsStep = seconds;
}

void Time::UseSteppedClock() {
  Clock& clock = TheClock();
  if (clock.IsStepped) return;
  // Real time goes on from the frame's time. The value is stored before the flag, so a thread that
  // sees the flag also sees the value.
  clock.SteppedReal = clock.Unscaled;
  clock.IsStepped = true;
  WallClock::Set(WallClock::UtcNow());
}

void Time::Spend(double seconds) {
  if (!IsStepped()) throw InvalidOperationError("only a stepped clock can be moved");
  TheClock().SteppedReal += seconds;
  WallClock::Advance(TimeSpan::FromSeconds(seconds));
}

void Time::BeginFrame(double unscaled_seconds, double longest_scaled_step) {
  Clock& clock = TheClock();
  // The cap comes before the scale and leaves unscaled time alone: 0.5 s under a cap of 0.1 and a
  // scale of 2 adds 0.5 unscaled and 0.2 scaled.
  const double scaled_seconds = std::min(unscaled_seconds, longest_scaled_step) * clock.Scale;
  ++clock.Frame;
  clock.UnscaledDelta = static_cast<float>(unscaled_seconds);
  clock.Delta = static_cast<float>(scaled_seconds);
  clock.Unscaled += unscaled_seconds;
  clock.Scaled += scaled_seconds;
  clock.NotYetSimulated += scaled_seconds;
}

bool Time::NextPhysicsStep() {
  Clock& clock = TheClock();
  // With 0.05 s in store, steps of 0.02 run twice and 0.01 stays for the next frame. The tolerance
  // may leave the store slightly below zero.
  clock.InPhysicsStep = clock.NotYetSimulated + kTolerance >= clock.PhysicsStep;
  if (clock.InPhysicsStep) clock.NotYetSimulated -= clock.PhysicsStep;
  return clock.InPhysicsStep;
}

}  // namespace Engine
