#pragma once

#include <cstdint>
#include <string>

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The player's two privacy decisions: accepting the privacy policy, and whether personal data may be sold for
/// advertising. Both are kept in the key-value store. Main thread only.
class PrivateLoginDialogController {
 public:
  static constexpr char PrivacyUrl[] = "https://glimmerdell.example/privacy";
  static constexpr const char* TermsUrl = PrivacyUrl;

  /// 1 once the policy has been accepted.
  static constexpr char privateDialogKey[] = "isLocalPrivate";
  /// Holds a `CPRAAnswer`.
  static constexpr char PrivateCPRADialogKey[] = "PrivateCPRADialogKey";
  enum CPRAAnswer : int32_t { kUnanswered, kConfirmed, kCancelled };

  static constexpr int32_t IOS_ATT_STATUS_NotDetermined = 0;
  static constexpr int32_t IOS_ATT_STATUS_Restricted = 1;
  static constexpr int32_t IOS_ATT_STATUS_Denied = 2;
  static constexpr int32_t IOS_ATT_STATUS_Authorized = 3;

  // The privacy policy.

  /// Runs `OnPrivacyPolicyConfirm` at once if the policy was accepted before, and else when the player accepts it.
  static void showPrivateLoginDialog();
  /// Shows the consent dialog, which calls back on acceptance.
  static void showPanel(Action callback);
  /// Starts what must not run without consent: statistics, ads, the native SDKs and notifications.
  static void OnPrivacyPolicyConfirm();

  // The sale of personal data. `isCPRA` says whether the law that asks for this choice applies to the player.

  static bool isFinishCPRA();
  static bool isNeedShowCPRA(bool isCPRA) { return isCPRA && !isFinishCPRA(); }
  /// True unless the player has cancelled the dialog.
  static bool getAdsDoNotSell();
  /// Shows the dialog, which calls back on either answer.
  static void showCPRAPanel(Action callback);
  /// Calls back at once where the dialog is not needed.
  static void autoCPRAPanel(Action callback, bool isCPRA);

  // For iOS.

  /// One of the statuses above; always authorised on Android and in the editor. The last one stands when the native
  /// side gives no answer.
  static int32_t getiOSAttStatus();
  static void checkNetworkAccessiblity();
  /// Only logs a warning.
  static void FBAdsDeepLink(const std::string& jsonStr);

 private:
  static inline int32_t ios_att_status_ = IOS_ATT_STATUS_NotDetermined;
};

}  // namespace RQFrame
