#pragma once

#include <string>

#include "platform/vendors/AdMediationSdk.h"
#include "platform/vendors/StatisticsSdks.h"
#include "sdk/proxies/BaseSDKProxy.h"

namespace RQFrame {

/// Reports events, purchases and ad revenue to the attribution SDK and the analytics SDK, as the event centre asks
/// (`SDKProxyConsts`). Outside Release builds it listens, but neither sends nor answers.
class StatsSDKProxy : public BaseSDKProxy, public IDeviceIdHandler, public IDeviceAttributionHandler {
 public:
  /// A setting: the name under which the attribution SDK knows the ad-mediation SDK.
  static inline std::string MediationNetworkName = "AdMediation";
  static constexpr char kAdRevenueCurrency[] = "USD";

  static StatsSDKProxy* Instance();

  /// Starts both SDKs, but not in the editor.
  void Initialize();

  // These pass over an impression that is null or earned nothing.

  void AttributionAdRevenue(const AdImpression* impression);
  void AnalyticsTrackAdEvent(const AdImpression* impression);

  // These answer inside the call, with the empty text until the attribution SDK has reported.

  void OnEventGetDeviceId(EventListArgs& args) { Answer(args, device_id_); }
  void OnEventGetAttributionInfo(EventListArgs& args) { Answer(args, attribution_json_); }

  void OnDeviceIdSet(const std::string& result) override;
  void OnDeviceIdReceived(const std::string& result) override;
  void OnDeviceAttribution(const ValueMap& attributionInfo) override;

 protected:
  void OnConstructed() override;

 private:
  void OnEventSetCustomUserId(EventListArgs& args);
  void OnEventCustomEvent(EventListArgs& args);
  void OnEventLevelAchieved(EventListArgs& args);
  void OnEventCustomRevenue(EventListArgs& args);
  void OnEventTrackIap(EventListArgs& args);

  void AttributionEvent(const std::string& event_name, const ValueMap& attributes);
  /// Gives the name of the store that the purchase was reported for; empty on a platform without one.
  static std::string SendPurchase(IAnalyticsSdk::Purchase purchase, const std::string& signature);
  void Answer(EventListArgs& args, std::string text) const;

  const bool is_report_enabled_ = IsBuildModeRelease();
  std::string device_id_;
  std::string attribution_json_;
};

}  // namespace RQFrame
