/*
 * Records the camera, then hands the inherited snapshot a one-element span over the parameter.
 */
#include "ui/blur/BlurStageBackground.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(BlurStageBackground, SnapshotBlur);

void BlurStageBackground::Blur(Handle<Camera> camera) {
  targetCameraObj = camera;
  TakeSnapshot({&camera, 1});
}

}  // namespace RQFrame
