#pragma once

#include <array>
#include <span>

#include "engine/math/Vector2.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// For each face of a die, the Euler angles about x and about z, in degrees, at which that face is up. A zero matches
/// any angle, unless both are zero.
struct ResultAngle {
  static constexpr Vector2 One[] = {{90, 0}};
  static constexpr Vector2 Two[] = {{0, 0}, {360, 360}, {0, 360}, {360, 0}};
  static constexpr Vector2 Three[] = {{270, 0}};
  static constexpr Vector2 Four[] = {{180, 0}, {0, 180}};
  static constexpr Vector2 Five[] = {{180, 90}, {0, 270}};
  static constexpr Vector2 Six[] = {{0, 90}};

  static constexpr std::array<std::span<const Vector2>, 6> ResultAngles = {One, Two, Three, Four, Five, Six};
};

}  // namespace RQFrame
