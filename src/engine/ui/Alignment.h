#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// Where text or laid-out children lie in a rectangle that is larger than they are.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// The share of the spare room that lies to the left (x) and above (y).
constexpr Vector2 SpareRoomBefore(Alignment alignment) {
  const int place = static_cast<int>(alignment);
  return {static_cast<float>(place % 3) * 0.5f, static_cast<float>(place / 3) * 0.5f};
}

}  // namespace Engine
