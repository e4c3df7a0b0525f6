/*
 * Decides when to ask for consent and acts on the answers, which live in KeyValueStore under one
 * key for each dialog. showPrivateLoginDialog either asks through showPanel or goes straight to
 * OnPrivacyPolicyConfirm, which starts the SDKs. The CPRA functions ask about the sale of data and
 * report the stored answer, and the rest talks to the native side through ProxySDK.
 */
#include "client/consent/PrivateLoginDialogController.h"

#include "base/text/NumberText.h"
#include "client/consent/PrivateCPRADialog.h"
#include "client/consent/PrivateLoginDialog.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/config/Build.h"
#include "foundation/config/RQPlatform.h"
#include "foundation/log/Log.h"
#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKActionType.h"
#include "sdk/ProxySDKParamType.h"
#include "sdk/proxies/AdMediationSDKProxy.h"
#include "sdk/proxies/StatsSDKProxy.h"
#include "ui/dialogs/DialogUtils.h"

namespace RQFrame {
namespace {

constexpr float kMaskAlpha = 0.6f;

// The callback reaches the script only once the dialog has loaded, and loaded_line must outlive
// that load; the callers pass literals. Escape does not dispose of the dialog, which leaves its
// buttons as the way to answer.
template <class Script>
void ShowDialog(const char* bundle, const char* asset, const char* loaded_line, Action callback) {
  const auto on_loaded = [loaded_line, callback](Handle<Script> dialog) {
    Log::InfoToFile(loaded_line);
    dialog->SetCallback(callback);
  };
  DialogUtils::ShowPopLayout<Script>(bundle, asset, on_loaded, /*mode=*/true, /*isSystemDialog=*/true,
                                     /*disposeWhenEsc=*/false, kMaskAlpha);
}

bool IsAndroidOrEditor() { return RQPlatform::IsAndroidPlatform() || RQPlatform::IsEditorPlatform(); }

void SendToNativeSide(const std::string& action) { gd::ProxySDK::getInstance()->AddEvent(action, nullptr, "", ""); }

}  // namespace

void PrivateLoginDialogController::showPrivateLoginDialog() {
  Log::InfoToFile("[PrivateLoginDialogController] showPrivateLoginDialog");
  // PrivateLoginDialog stores 1 on acceptance, so a later run finds it and skips the dialog.
  if (KeyValueStore::GetInt(privateDialogKey) != 0) {
    OnPrivacyPolicyConfirm();
  } else {
    showPanel(&OnPrivacyPolicyConfirm);
  }
}

void PrivateLoginDialogController::showPanel(Action callback) {
  Log::InfoToFile("[PrivateLoginDialogController] showPanel");
  ShowDialog<PrivateLoginDialog>("prefab/dialog/privateprocydialog.quab", "PrivateProcyDialog",
                                 "[PrivateLoginDialog] showPanel onLoaded", std::move(callback));
}

void PrivateLoginDialogController::OnPrivacyPolicyConfirm() {
  Log::InfoToFile("[PrivateLoginDialogController] OnPrivacyPolicyConfirm");
  StatsSDKProxy::Instance()->Initialize();
  AdMediationSDKProxy::Instance()->Initialize();
  gd::ProxySDK::getInstance()->OnPrivacyPolicyConfirm(Build::BuildName);
  SendToNativeSide(gd::ProxySDKActionType::ALERT_NOTIFICATION_PERMISSION);
}

bool PrivateLoginDialogController::isFinishCPRA() { return KeyValueStore::GetInt(PrivateCPRADialogKey) != kUnanswered; }

bool PrivateLoginDialogController::getAdsDoNotSell() {
  // An unanswered question counts as a refusal of the sale: only kCancelled gives false.
  return KeyValueStore::GetInt(PrivateCPRADialogKey) != kCancelled;
}

void PrivateLoginDialogController::showCPRAPanel(Action callback) {
  ShowDialog<PrivateCPRADialog>("prefab/dialog/privatecpradialog.quab", "PrivateCPRADialog",
                                "[PrivateCPRADialog] onLoaded", std::move(callback));
}

void PrivateLoginDialogController::autoCPRAPanel(Action callback, bool isCPRA) {
  if (isNeedShowCPRA(isCPRA)) {
    showCPRAPanel(std::move(callback));
  } else if (callback) {
    // With nothing to ask, the callback runs before this returns; otherwise it waits for an
    // answer.
    callback();
  }
}

int32_t PrivateLoginDialogController::getiOSAttStatus() {
  if (IsAndroidOrEditor()) return ios_att_status_ = IOS_ATT_STATUS_Authorized;
  const std::string answer = gd::ProxySDK::getInstance()->getParam(gd::ProxySDKParamType::GET_ATT_STATUS_IOS, "");
  // An empty answer keeps the last known status: after "2", which gives 2, it gives 2 again.
  if (!answer.empty()) ios_att_status_ = Parse<int32_t>(answer);
  return ios_att_status_;
}

void PrivateLoginDialogController::checkNetworkAccessiblity() {
  // Only the remaining platforms send the event; on Android and in the editor the call does
  // nothing.
  if (!IsAndroidOrEditor()) SendToNativeSide(gd::ProxySDKActionType::CHECK_NETWORK_ACCESSIBLITY);
}

void PrivateLoginDialogController::FBAdsDeepLink(const std::string& jsonStr) {
  Log::Warning("[PrivateLoginDialogController] not implemented FBAdsDeepLink jsonStr:" + jsonStr);
}

}  // namespace RQFrame
