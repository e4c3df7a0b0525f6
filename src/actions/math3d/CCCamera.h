#pragma once

#include "actions/math3d/Matrix.h"
#include "base/objects/Object.h"

namespace RQAction {

/// A look-at camera for the camera actions to move. It draws nothing; the game reads its matrix.
class CCCamera : public Object {
 public:
  /// Set by every change, cleared by `Locate`.
  bool Dirty = false;

  /// How far the eye is from the centre at first, and the unit of an orbit's radius.
  static constexpr float GetZEye() { return 1.1920929e-7f; }

  void Init() { Restore(); }
  /// Back to how it was made.
  void Restore();

  CCVector3 Eye() const { return eye_; }
  CCVector3 Center() const { return center_; }
  CCVector3 Up() const { return up_; }
  void SetEyeXyz(float x, float y, float z) { Change(eye_, {x, y, z}); }
  void SetCenterXyz(float x, float y, float z) { Change(center_, {x, y, z}); }
  void SetUpXyz(float x, float y, float z) { Change(up_, {x, y, z}); }
  void GetEyeXyz(float& x, float& y, float& z) const { eye_.Unpack(x, y, z); }
  void GetCenterXyz(float& x, float& y, float& z) const { center_.Unpack(x, y, z); }
  void GetUpXyz(float& x, float& y, float& z) const { up_.Unpack(x, y, z); }

  /// Brings the view matrix up to date.
  void Locate();
  /// The view matrix as of the last `Locate`.
  const Matrix& LookupMatrix() const { return lookup_matrix_; }

  std::string ToString() const override;

 private:
  static constexpr CCVector3 FirstEye() { return {0, 0, GetZEye()}; }
  void Change(CCVector3& vector, CCVector3 value);

  CCVector3 eye_ = FirstEye();
  CCVector3 center_;
  CCVector3 up_ = CCVector3::Up;
  Matrix lookup_matrix_ = Matrix::Identity;
};

}  // namespace RQAction
