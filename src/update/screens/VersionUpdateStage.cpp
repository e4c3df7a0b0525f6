/*
 * Makes the login panel prefab, with `VersionUpdateBehaviour` as its script, the panel of the
 * update stage.
 */
#include "update/screens/VersionUpdateStage.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(VersionUpdateStage, RQStage);

void VersionUpdateStage::OnStarted() {
  RQStage::OnStarted();
  screenPanelAssetPath = "prefab/login/loginpanel.quab|LoginPanel|RQFrame.VersionUpdateBehaviour";
}

}  // namespace RQFrame
