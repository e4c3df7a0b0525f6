/*
 * Registers the focus settings and their enum for reflection, each field under the name of its
 * member, so that renaming a member here also changes the name it is found by.
 */
#include "stage/camera/RQCameraParams.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_ENUM(ECameraCtrlType, ECam_Focus, ECam_FocusNoDir);

RQ_CLASS(RQCameraParams, DataAsset)
    .Field("camCtrl", &RQCameraParams::camCtrl)
    .Field("delay", &RQCameraParams::delay)
    .Field("lifeTime", &RQCameraParams::lifeTime)
    .Field("enterTime", &RQCameraParams::enterTime)
    .Field("exitTime", &RQCameraParams::exitTime)
    .Field("distance", &RQCameraParams::distance)
    .Field("xAngle", &RQCameraParams::xAngle)
    .Field("yAngle", &RQCameraParams::yAngle);

}  // namespace RQFrame
