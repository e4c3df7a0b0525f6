/*
 * Builds rotations from angles or matrices and blends between them. Both blends rely on a
 * quaternion and its negative being the same rotation: when the dot product is negative they flip
 * the sign of the second weight.
 */
#include "actions/math3d/CCQuaternion.h"

#include "actions/math3d/Matrix.h"

namespace RQAction {

CCQuaternion CCQuaternion::CreateFromAxisAngle(CCVector3 axis, float angle) {
  return {axis * Precise::Sin(angle * 0.5f), Precise::Cos(angle * 0.5f)};
}

CCQuaternion CCQuaternion::CreateFromYawPitchRoll(float yaw, float pitch, float roll) {
  // The right-hand factor acts first, so roll is applied, then pitch, then yaw.
  return CreateFromAxisAngle(CCVector3::UnitY, yaw) * CreateFromAxisAngle(CCVector3::UnitX, pitch) *
         CreateFromAxisAngle(CCVector3::UnitZ, roll);
}

CCQuaternion CCQuaternion::CreateFromRotationMatrix(const Matrix& m) {
  // The largest component comes from the diagonal and the others from it, so that nothing is divided by a small number.
  if (const float trace = m.M11 + m.M22 + m.M33; trace > 0) {
    const float root = std::sqrt(trace + 1);
    const float k = 0.5f / root;
    // For the identity matrix the trace is 3 and the root 2, so W is 1 and the rest 0.
    return {(m.M23 - m.M32) * k, (m.M31 - m.M13) * k, (m.M12 - m.M21) * k, root / 2};
  }
  // A half turn about x has trace -1 and lands here: M11 is 1, the root is 2 and X is 1.
  if (m.M11 >= m.M22 && m.M11 >= m.M33) {
    const float root = std::sqrt(1 + m.M11 - m.M22 - m.M33);
    const float k = 0.5f / root;
    return {root / 2, (m.M12 + m.M21) * k, (m.M13 + m.M31) * k, (m.M23 - m.M32) * k};
  }
  if (m.M22 > m.M33) {
    const float root = std::sqrt(1 + m.M22 - m.M11 - m.M33);
    const float k = 0.5f / root;
    return {(m.M21 + m.M12) * k, root / 2, (m.M32 + m.M23) * k, (m.M31 - m.M13) * k};
  }
  const float root = std::sqrt(1 + m.M33 - m.M11 - m.M22);
  const float k = 0.5f / root;
  return {(m.M31 + m.M13) * k, (m.M32 + m.M23) * k, root / 2, (m.M12 - m.M21) * k};
}

CCQuaternion CCQuaternion::Lerp(CCQuaternion from, CCQuaternion to, float amount) {
  return Normalize(from * (1 - amount) + to * (Dot(from, to) >= 0 ? amount : -amount));
}

CCQuaternion CCQuaternion::Slerp(CCQuaternion from, CCQuaternion to, float amount) {
  const float cosine = Dot(from, to);
  const auto weight = [cosine](float share) {
    // Nearly parallel inputs make the sine of the angle almost 0, so plain linear shares replace
    // the division.
    if (std::abs(cosine) > 0.999999f) return share;
    const float angle = Precise::Acos(std::abs(cosine));
    // For perpendicular inputs and an amount of 0.5, both weights are about 0.707.
    return Precise::Sin(share * angle) / Precise::Sin(angle);
  };
  return from * weight(1 - amount) + to * (cosine < 0 ? -weight(amount) : weight(amount));
}

std::string CCQuaternion::DebugDisplayString() const {
  return *this == Identity ? "Identity" : JoinFields(Components(), " ");
}

}  // namespace RQAction
