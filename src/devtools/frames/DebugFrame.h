#pragma once

#include "base/containers/OrderedMap.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Notes stutters in the day's log. Main thread only.
struct DebugFrame {
  /// A frame stutters when it is over its budget by more than this many seconds.
  static constexpr float lagFrameTime = 1.0f / 3.0f;

  /// For the game to call once a frame.
  static void CheckFrame();

  /// Milliseconds by frame number. The framework records none itself.
  static OrderedMap<int, int>& Records();
  /// Logs a line for each record.
  static void SaveToFile();
};

}  // namespace RQFrame
