#include <fmt/format.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector Direction(Vector vector) {
  const float length = vector.Magnitude();
  return length > kShortestDirection ? vector / length : Vector::Zero();
}

template <class Vector>
Vector Shortened(Vector vector, float max_length) {
  const float length = vector.Magnitude();
  return length > max_length && length > 0.0f ? vector / length * max_length : vector;
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float max_step) {
  return Vector::Distance(current, target) <= max_step ? target : current + Shortened(target - current, max_step);
}

}  // namespace

Vector2 Vector2::Normalized() const { return Direction(*this); }
Vector3 Vector3::Normalized() const { return Direction(*this); }
Vector4 Vector4::Normalized() const { return Direction(*this); }

Vector2 Vector2::ClampMagnitude(Vector2 vector, float max_length) { return Shortened(vector, max_length); }
Vector3 Vector3::ClampMagnitude(Vector3 vector, float max_length) { return Shortened(vector, max_length); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float max_step) {
  return StepTowards(current, target, max_step);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float max_step) {
  return StepTowards(current, target, max_step);
}

float Vector2::Angle(Vector2 from, Vector2 to) { return Vector3::Angle(Vector3::FromXY(from), Vector3::FromXY(to)); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Sign(Cross(from, to)); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  if (from == Zero() || to == Zero()) return 0.0f;
  // Unlike an arc cosine this stays exact near 0 and 180.
  return ToDegrees(std::atan2(Cross(from, to).Magnitude(), Dot(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 direction) {
  const Vector3 unit = direction.Normalized();
  return unit * Dot(vector, unit);
}

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }
std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }
std::string Vector4::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w); }

}  // namespace Engine
