/*
 * Keeps a look-at camera's vectors and rebuilds its view matrix only on demand: setters mark it
 * dirty, and `Locate` does the work.
 */
#include "actions/math3d/CCCamera.h"

#include "base/text/Format.h"

namespace RQAction {

void CCCamera::Restore() {
  eye_ = FirstEye();
  center_ = CCVector3::Zero;
  up_ = CCVector3::Up;
  lookup_matrix_ = Matrix::Identity;
  // `Locate` thus keeps the identity matrix until the next change.
  Dirty = false;
}

void CCCamera::Locate() {
  if (std::exchange(Dirty, false)) lookup_matrix_ = Matrix::CreateLookAt(eye_, center_, up_);
}

std::string CCCamera::ToString() const {
  return Format("<CCCamera | center = ({0},{1},{2})>", center_.X, center_.Y, center_.Z);
}

void CCCamera::Change(CCVector3& vector, CCVector3 value) {
  vector = value;
  Dirty = true;
}

}  // namespace RQAction
