/*
 * Animates a node's camera by swinging its eye around a centre in spherical coordinates. Starting
 * records the camera's vectors and fills in starting values left as NaN; each update then computes
 * the eye from start plus delta times progress, without reading the previous eye. Angles are
 * stored in degrees and converted to radians only for the trigonometry.
 */
#include "actions/paths/CCOrbitCamera.h"

#include <algorithm>

#include "actions/composite/CCReverseTime.h"
#include "actions/math3d/CCCamera.h"
#include "actions/nodes/CCNode.h"
#include "actions/values/CCMacros.h"

namespace RQAction {

void CCActionCamera::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  original_center_ = Camera().Center();
  original_eye_ = Camera().Eye();
  original_up_ = Camera().Up();
}

FiniteActionPointer CCActionCamera::Reverse() { return New<CCReverseTime>(Shared(this)); }

CCCamera& CCActionCamera::Camera() const {
  // Looked up on each call, so a missing camera already throws at the start, when the vectors are
  // recorded.
  const auto& camera = RequiredTarget().Camera;
  if (!camera) throw NullReferenceError("The node has no camera");
  return *camera;
}

void CCOrbitCamera::Init(float radius, float delta_radius, float angle_z, float delta_angle_z, float angle_x,
                         float delta_angle_x) {
  radius_ = {radius, delta_radius};
  zenith_ = {angle_z, delta_angle_z};
  azimuth_ = {angle_x, delta_angle_x};
}

void CCOrbitCamera::SphericalRadius(float& radius, float& zenith, float& azimuth) const {
  const CCVector3 eye = Camera().Eye() - Camera().Center();
  // These two floors prevent a division by zero. An eye at the centre gives 0 / tiny = 0, hence a
  // zenith of 90 degrees, and an eye on the z axis gets azimuth 0.
  const float distance = std::max(eye.Length(), std::numeric_limits<float>::denorm_min());
  const float from_axis = std::max(eye.XY().Length(), CCMacros::FLT_EPSILON_);
  radius = distance / CCCamera::GetZEye();
  zenith = Precise::Acos(eye.Z / distance);
  azimuth = Precise::Asin(eye.Y / from_axis);
  // The arcsine covers only -90 to 90 degrees, so an eye with negative x is mirrored. For (-1, 1,
  // 0) it gives 45 degrees, which becomes 135.
  if (eye.X < 0) azimuth = MathHelper::Pi - azimuth;
}

void CCOrbitCamera::StartWithTarget(CCNode* target) {
  CCActionCamera::StartWithTarget(target);
  float radius = 0.0f;
  float zenith = 0.0f;
  float azimuth = 0.0f;
  SphericalRadius(radius, zenith, azimuth);
  // The NaN is overwritten here, so a later start of the same action reuses these values and does
  // not read the camera's again.
  if (std::isnan(radius_.Start)) radius_.Start = radius;
  if (std::isnan(zenith_.Start)) zenith_.Start = CCMacros::CCRadiansToDegrees(zenith);
  if (std::isnan(azimuth_.Start)) azimuth_.Start = CCMacros::CCRadiansToDegrees(azimuth);
}

void CCOrbitCamera::Update(float time) {
  const auto radians = [time](Sweep degrees) {
    return CCMacros::CCDegreesToRadians(degrees.Start) + CCMacros::CCDegreesToRadians(degrees.Delta) * time;
  };
  // Undoes the division by `GetZEye()` in `SphericalRadius`.
  const float radius = (radius_.Start + radius_.Delta * time) * CCCamera::GetZEye();
  const CCPoint around = CCPoint::ForAngle(radians(azimuth_)) * (radius * Precise::Sin(radians(zenith_)));
  // Zenith 0 puts the eye straight along z from the centre, and 90 degrees puts it in the centre's
  // xy plane. The centre is the one recorded at the start, even if the camera's has moved since.
  const CCVector3 eye = original_center_ + CCVector3(around.X, around.Y, radius * Precise::Cos(radians(zenith_)));
  Camera().SetEyeXyz(eye.X, eye.Y, eye.Z);
}

}  // namespace RQAction
