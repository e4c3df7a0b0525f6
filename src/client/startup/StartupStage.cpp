#include "client/startup/StartupStage.h"

#include "base/reflection/Register.h"
#include "ui/splash/SplashBehaviour.h"

namespace RQFrame {

RQ_CLASS(StartupStage, RQStage);

void StartupStage::OnStarted() {
  RQStage::OnStarted();
  SetPanelAsset("prefab/login/startup.quab|Startup|RQFrame.StartupBehaviour");
}

Steps StartupStage::buildUI() {
  co_yield RQStage::buildUI();
  Splash::SplashBehaviour::RequestDispose(nullptr);
}

}  // namespace RQFrame
