#include "client/startup/StartupBehaviour.h"

#include "base/reflection/Register.h"
#include "client/consent/PrivateLoginDialogController.h"
#include "environment/LanguageManager.h"
#include "foundation/config/Build.h"
#include "foundation/log/Log.h"
#include "update/check/VersionConfigController.h"

namespace RQFrame {

RQ_CLASS(StartupBehaviour, RQBehaviour).Field("lblVersion", &StartupBehaviour::lblVersion);

void StartupBehaviour::OnStarted() {
  RQBehaviour::OnStarted();
  Log::InfoTag("[StartupBehaviour] Start");
  if (lblVersion) lblVersion->SetText(Build::GetShortVersionName());
  LanguageManager::Instance()->Init(Bind(this, &StartupBehaviour::Show));
}

void StartupBehaviour::Show() {
  ShowPrivateLoginDialog();
  New<VersionConfigController>()->StartCheck();
}

void StartupBehaviour::ShowPrivateLoginDialog() { PrivateLoginDialogController::showPrivateLoginDialog(); }

}  // namespace RQFrame
