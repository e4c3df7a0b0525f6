#pragma once

#include <cstdint>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The side of the pointer that a tip goes to. A value that a kind of tip does not know means `UpperRight` to it.
enum class TipsAnchor : int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
  /// On the pointer; for image tips.
  Center = 9,
  /// Up and to the right, unless the canvas ends there; for text tips.
  AutoAnchor = 10,
  /// On the pointer; for text tips.
  MiddleCenter = 11,
};

}  // namespace RQFrame
