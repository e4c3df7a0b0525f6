/*
 * Holds the vectors' out-of-line parts: normalising, the angle between directions, and text. One
 * template normalises all three types, so they share the same limit for being too short.
 */
#include <fmt/format.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {
namespace {

// A length of exactly this much still counts as too short.
constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector Direction(Vector vector) {
  const float length = vector.Magnitude();
  // Returns an exact zero, so callers can detect a missing direction with a plain == against
  // Zero().
  return length > kShortestDirection ? vector / length : Vector::Zero();
}

}  // namespace

Vector2 Vector2::Normalized() const { return Direction(*this); }
Vector3 Vector3::Normalized() const { return Direction(*this); }
Vector4 Vector4::Normalized() const { return Direction(*this); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  // The inputs need not have length 1, since both arguments of the arc tangent grow by the same
  // factor.
  if (from == Zero() || to == Zero()) return 0.0f;
  // Unlike an arc cosine this stays exact near 0 and 180.
  return ToDegrees(std::atan2(Cross(from, to).Magnitude(), Dot(from, to)));
}

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }
std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }
std::string Vector4::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w); }

}  // namespace Engine
