#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Steps.h"
#include "platform/vendors/AdMediationSdk.h"
#include "sdk/proxies/BaseSDKProxy.h"

namespace RQFrame {

/// Obtains the player's consent, then starts the ad SDK and serves its one rewarded ad. The game talks to it only
/// through the event centre (`SDKProxyConsts`), and nothing starts before "GOOGLE_UMP_START_CONSENT".
///
/// A consent request that fails is repeated after 5, 10 and 20 seconds; after that the ad SDK starts without consent.
class AdMediationSDKProxy : public BaseSDKProxy {
 public:
  // Settings. An application replaces these placeholders with its own before `Initialize`.

  static inline std::string APP_KEY_ANDROID = "000000000";
  static inline std::string APP_KEY_IOS = "000000000";
  static inline std::string REWARDED_AD_UNIT_ID_ANDROID = "0000000000000000";
  static inline std::string REWARDED_AD_UNIT_ID_IOS = "0000000000000000";
  /// Outside Release builds, these devices are asked for consent wherever they are.
  static inline std::vector<std::string> ConsentTestDeviceIds;

  /// In the key-value store: 1 once consent has allowed ads.
  static constexpr char GD_GOOGLE_UMP_CONSENT_FLAG[] = "GDGoogleUMPConsentFlag";
  static constexpr float RESTART_CONSENT_MAX_DELAY = 20.0f;

  static AdMediationSDKProxy* Instance();

  /// Chooses the platform's key and ad unit, and subscribes to the ad SDK.
  void Initialize();

 protected:
  void OnConstructed() override;

 private:
  void StartConsent();
  void OnConsentInfoUpdated(const std::optional<VendorError>& error);
  void OnConsentFormDismissed(const std::optional<VendorError>& error);
  void RestartConsent();
  void ResetConsent();

  void InitAdMediation(bool has_consent);
  void InitSuccessCallback();
  void InitFailedCallback(const VendorError& error);
  void CreateRewardedAd();
  void LaunchTestSuite();

  void LoadAd();
  Steps WaitLoadAd();
  void ShowAd();
  bool IsAdReady() const { return rewarded_ad_ && rewarded_ad_->IsReady(); }
  void OnEventIsAdReady(EventListArgs& args);
  void OnImpressionDataReady(const AdImpression* impression);

  /// Handlers of the ad that pass its news on to the event centre.
  static Action Raises(const char* event_name);
  static IRewardedAd::FailureHandler RaisesWithError(const char* event_name);
  static std::string BuildAdErrorInfo(const std::optional<VendorError>& error);

  std::string app_key_;
  std::string rewarded_ad_unit_id_;
  std::shared_ptr<IRewardedAd> rewarded_ad_;
  float restart_consent_delay_ = 5.0f;
  bool is_consent_granted_ = false;
  bool has_started_ = false;
  bool is_waiting_for_ad_ = false;
};

}  // namespace RQFrame
