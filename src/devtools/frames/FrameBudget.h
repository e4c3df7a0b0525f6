#pragma once

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/math/Scalar.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Compares frames with the engine's target frame rate. Main thread only.
struct FrameBudget {
  /// What a frame may take: that of 60 frames a second for a negative rate, and for ever for a rate of 0.
  static float Seconds() {
    const int rate = FrameLoop::TargetFrameRate();
    return rate == 0 ? kInfinity : 1.0f / static_cast<float>(rate < 0 ? 60 : rate);
  }

  /// By how many seconds this frame is over; negative when it is not. Scaled time would hide every stall, because the
  /// engine cuts its steps short.
  static float Excess() { return Time::UnscaledDelta() - Seconds(); }

  static int WholeMilliseconds(float seconds) { return TruncateToInt(seconds * 1000.0f); }
};

}  // namespace RQFrame
