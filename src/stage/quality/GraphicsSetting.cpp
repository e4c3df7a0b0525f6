/*
 * Registers the kept graphics choices with reflection, so that each field can be reached by the
 * name given here.
 */
#include "stage/quality/GraphicsSetting.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(GraphicsSetting)
    .Field("SettingVersion", &GraphicsSetting::SettingVersion)
    .Field("Graphics", &GraphicsSetting::Graphics)
    .Field("RawResolution", &GraphicsSetting::RawResolution)
    .Field("ResolutionScaleLow", &GraphicsSetting::ResolutionScaleLow);

}  // namespace RQFrame
