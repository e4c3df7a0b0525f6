/*
 * Picks one flag by platform and applies it once to the target, if there is one.
 */
#include "widgets/holders/PlatformEnabled.h"

#include "base/reflection/Register.h"
#include "foundation/config/RQPlatform.h"

namespace RQFrame {

RQ_CLASS(PlatformEnabled, Component)
    .Field("target", &PlatformEnabled::target)
    .Field("enabledOnEditor", &PlatformEnabled::enabledOnEditor)
    .Field("enabledOnIOS", &PlatformEnabled::enabledOnIOS)
    .Field("enabledOnAndroid", &PlatformEnabled::enabledOnAndroid)
    .Field("enabledOnWEBGL", &PlatformEnabled::enabledOnWEBGL);

void PlatformEnabled::OnStarted() {
  if (target) target->SetActive(IsEnabledHere());
}

// The order matters: the editor's flag wins over any platform it also reports. Whatever is not
// editor, iOS or WebGL takes the Android flag.
bool PlatformEnabled::IsEnabledHere() const {
  if (RQPlatform::IsEditorPlatform()) return enabledOnEditor;
  if (RQPlatform::IsIOSPlatform()) return enabledOnIOS;
  return RQPlatform::IsWebGLPlatform() ? enabledOnWEBGL : enabledOnAndroid;
}

}  // namespace RQFrame
