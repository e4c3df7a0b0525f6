#include "engine/math/Quaternion.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

// The work is done in double precision, so that an angle that is set reads back as nearly the same float.

namespace Engine {
namespace {

glm::dvec3 Widen(Vector3 vector) { return {vector.x, vector.y, vector.z}; }

glm::dquat Widen(Quaternion rotation) {
  return glm::normalize(glm::dquat(rotation.w, rotation.x, rotation.y, rotation.z));
}

Quaternion Narrow(const glm::dquat& rotation) {
  const glm::quat narrow(rotation);
  return {narrow.x, narrow.y, narrow.z, narrow.w};
}

glm::dquat Turn(double degrees, Vector3 unit_axis) { return glm::angleAxis(glm::radians(degrees), Widen(unit_axis)); }

/// In [0, 360). Rounding noise around a whole turn reads as 0, never as 359.99997.
float WrappedDegrees(double radians) {
  constexpr double kNoise = 2e-5;
  const double degrees = std::remainder(glm::degrees(radians), 360.0);
  if (std::abs(degrees) < kNoise) return 0.0f;
  return static_cast<float>(degrees < 0.0 ? degrees + 360.0 : degrees);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
  return Narrow(Turn(degrees.y, Vector3::Up()) * Turn(degrees.x, Vector3::Right()) *
                Turn(degrees.z, Vector3::Forward()));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  return unit == Vector3::Zero() ? Identity() : Narrow(Turn(degrees, unit));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  if (forward == Vector3::Zero()) return Identity();
  const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
  if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), forward);
  const glm::dmat3 axes(Widen(right), Widen(Vector3::Cross(forward, right)), Widen(forward));
  return Narrow(glm::normalize(glm::quat_cast(axes)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = from.Normalized();
  to = to.Normalized();
  Vector3 axis = Vector3::Cross(from, to);
  if (axis.Normalized() == Vector3::Zero()) {  // On one line: any axis across it will do.
    axis = Vector3::Cross(from, std::abs(from.x) < 0.9f ? Vector3::Right() : Vector3::Forward());
  }
  return AngleAxis(Vector3::Angle(from, to), axis);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  if (a == b) return 0.0f;
  const glm::dquat turn = glm::conjugate(Widen(a)) * Widen(b);
  return static_cast<float>(glm::degrees(2.0 * std::atan2(std::hypot(turn.x, turn.y, turn.z), std::abs(turn.w))));
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
  const glm::dquat near_end = Dot(from, to) < 0.0f ? -Widen(to) : Widen(to);
  return Narrow(glm::normalize(glm::lerp(Widen(from), near_end, t > 0.0f ? double{Clamp01(t)} : 0.0)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
  return Narrow(glm::normalize(glm::slerp(Widen(from), Widen(to), double{t})));
}

Vector3 Quaternion::EulerAngles() const {
  // Sums and differences of the components give (y + z) / 2 and (y - z) / 2 apart. Each pole loses just one of the
  // two, so the result stays exact right up to it, where the usual arc sine loses half its digits.
  const glm::dquat unit = Widen(*this);
  const glm::dvec2 sum(unit.w - unit.x, unit.y + unit.z);
  const glm::dvec2 difference(unit.w + unit.x, unit.y - unit.z);
  const double half_sum = std::atan2(sum.y, sum.x);
  const double half_difference = std::atan2(difference.y, difference.x);

  constexpr double kPole = 1e-6;
  if (glm::length(sum) < kPole) return {90.0f, WrappedDegrees(2.0 * half_difference), 0.0f};
  if (glm::length(difference) < kPole) return {270.0f, WrappedDegrees(2.0 * half_sum), 0.0f};
  const double pitch = 2.0 * std::atan2(glm::length(difference), glm::length(sum)) - std::numbers::pi / 2.0;
  return {WrappedDegrees(pitch), WrappedDegrees(half_sum + half_difference),
          WrappedDegrees(half_sum - half_difference)};
}

Quaternion Quaternion::Normalized() const { return Narrow(Widen(*this)); }

std::string Quaternion::ToString() const { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w); }

}  // namespace Engine
