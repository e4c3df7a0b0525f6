#pragma once

#include "actions/math3d/CCVector.h"
#include "actions/model/CCActionInterval.h"

namespace RQAction {

class CCCamera;

/// The base of actions that move the node's `Camera`. On a node without one they are a `NullReferenceError`.
class CCActionCamera : public CopyableAs<CCActionCamera, CCActionInterval> {
 public:
  CCActionCamera() = default;
  explicit CCActionCamera(float duration) : CopyableAs(duration) {}

  void StartWithTarget(CCNode* target) override;
  /// This very action, played backwards.
  FiniteActionPointer Reverse() override;

 protected:
  CCCamera& Camera() const;

  /// The camera as it was at the start.
  CCVector3 original_center_;
  CCVector3 original_eye_;
  CCVector3 original_up_;
};

/// Moves the camera's eye on a sphere around its centre. The radius counts in `CCCamera::GetZEye()`; the z angle is
/// the zenith and the x angle the azimuth, in degrees. A radius or angle that is NaN is taken from the camera at the
/// first start.
class CCOrbitCamera : public CopyableAs<CCOrbitCamera, CCActionCamera> {
 public:
  CCOrbitCamera() = default;
  CCOrbitCamera(float duration, float radius, float delta_radius, float angle_z, float delta_angle_z, float angle_x,
                float delta_angle_x)
      : CopyableAs(duration) {
    Init(radius, delta_radius, angle_z, delta_angle_z, angle_x, delta_angle_x);
  }

  void Init(float radius, float delta_radius, float angle_z, float delta_angle_z, float angle_x, float delta_angle_x);
  /// Where the eye is now, with the angles in radians.
  void SphericalRadius(float& radius, float& zenith, float& azimuth) const;

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 private:
  struct Sweep {
    float Start = 0.0f;
    float Delta = 0.0f;
  };

  Sweep radius_;
  Sweep zenith_;
  Sweep azimuth_;
};

}  // namespace RQAction
