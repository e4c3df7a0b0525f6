/*
 * Turns events into calls to the consent and ad SDKs, and the SDKs' callbacks back into events.
 * `Initialize` picks the key and subscribes, and has to run before the consent chain ends, since
 * `InitAdMediation` gives up without a key. The chain runs from `StartConsent` through the info
 * update and the form to `InitAdMediation`; the SDK's success callback then creates the rewarded
 * ad. A failure in either consent step goes to `RestartConsent`, which asks again later. Loading
 * can be requested before the ad exists, because a routine waits for it.
 */
#include "sdk/proxies/AdMediationSDKProxy.h"

#include "actions/RQScheduler.h"
#include "base/reflection/JsonWriting.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/events/EventCenter.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "platform/vendors/VendorSdks.h"
#include "sdk/proxies/SDKProxyConsts.h"
#include "sdk/proxies/StatsSDKProxy.h"

namespace RQFrame {
namespace {

using Event = SDKProxyConsts;

IConsentSdk& ConsentSdk() { return *VendorSdks::Installed().Consent; }
IAdMediationSdk& AdSdk() { return *VendorSdks::Installed().AdMediation; }

std::string ImpressionJson(const AdImpression& impression) {
  return WriteJson(ValueMap{{"Revenue", impression.Revenue},
                            {"AdNetwork", impression.AdNetwork},
                            {"Placement", impression.Placement},
                            {"AdUnitId", impression.MediationAdUnitId},
                            {"AdUnitName", impression.MediationAdUnitName},
                            {"Currency", StatsSDKProxy::kAdRevenueCurrency}});
}

}  // namespace

AdMediationSDKProxy* AdMediationSDKProxy::Instance() { return SingleInstance<AdMediationSDKProxy>(); }

// Events raised before the instance exists go unheard, as the listeners are added here.
void AdMediationSDKProxy::OnConstructed() {
  DebugLog("[AdMediationSDKProxy] AdMediationSDKProxy");
  const auto listen = [this](const char* event_name, auto handler) {
    EventCenter::instance()->listen(event_name, Bind(this, handler), this);
  };
  listen(Event::GOOGLE_UMP_START_CONSENT, &AdMediationSDKProxy::StartConsent);
  listen(Event::GOOGLE_UMP_REST_CONSENT, &AdMediationSDKProxy::ResetConsent);
  listen(Event::AD_MEDIATION_IS_AD_READY, &AdMediationSDKProxy::OnEventIsAdReady);
  listen(Event::AD_MEDIATION_LOAD_AD, &AdMediationSDKProxy::LoadAd);
  listen(Event::AD_MEDIATION_SHOW_AD, &AdMediationSDKProxy::ShowAd);
  listen(Event::AD_MEDIATION_LAUNCH_TEST_SUITE, &AdMediationSDKProxy::LaunchTestSuite);
}

void AdMediationSDKProxy::Initialize() {
  DebugLog("[AdMediationSDKProxy] Initialize");
  if (IsDevice(Platform::Android)) {
    app_key_ = APP_KEY_ANDROID;
    rewarded_ad_unit_id_ = REWARDED_AD_UNIT_ID_ANDROID;
  } else if (IsDevice(Platform::IOS)) {
    app_key_ = APP_KEY_IOS;
    rewarded_ad_unit_id_ = REWARDED_AD_UNIT_ID_IOS;
  }
  AdSdk().Subscribe({.Started = Bind(this, &AdMediationSDKProxy::InitSuccessCallback),
                     .StartFailed = Bind(this, &AdMediationSDKProxy::InitFailedCallback),
                     .ImpressionReady = Bind(this, &AdMediationSDKProxy::OnImpressionDataReady)});
}

void AdMediationSDKProxy::StartConsent() {
  // Stops a repeat that was still scheduled when another request was granted, so the ad SDK is not
  // started a second time by it.
  if (is_consent_granted_) return;
  Log::InfoToFile("[AdMediationSDKProxy] StartConsent");
  ConsentRequest request;
  request.TagForUnderAgeOfConsent = false;
  if (!IsBuildModeRelease()) request.DebugSettings = {DebugGeography::EEA, ConsentTestDeviceIds};
  ConsentSdk().Update(request, Bind(this, &AdMediationSDKProxy::OnConsentInfoUpdated));
}

void AdMediationSDKProxy::OnConsentInfoUpdated(const std::optional<VendorError>& error) {
  if (error) {
    Log::Error(Format("[AdMediationSDKProxy] OnConsentInfoUpdated errorCode:{0} consentError.Message:{1}", error->Code,
                      error->Message));
    return RestartConsent();
  }
  Log::InfoToFile("[AdMediationSDKProxy] OnConsentInfoUpdated");
  ConsentSdk().LoadAndShowConsentFormIfRequired(Bind(this, &AdMediationSDKProxy::OnConsentFormDismissed));
}

void AdMediationSDKProxy::OnConsentFormDismissed(const std::optional<VendorError>& error) {
  if (error) {
    Log::Error("[AdMediationSDKProxy] LoadAndShowConsentFormIfRequired Consent Error:" + error->ToString());
    return RestartConsent();
  }
  const bool can_request_ads = ConsentSdk().CanRequestAds();
  Log::InfoToFile(Format("[AdMediationSDKProxy] LoadAndShowConsentFormIfRequired CanRequestAds: {0} Status: {1}",
                         can_request_ads, ConsentSdk().Status()));
  // A form that closes without error but without leave for ads ends the chain: no repeat is
  // scheduled, and a new start event has to ask again.
  if (!can_request_ads) return;
  InitAdMediation(/*has_consent=*/true);
  is_consent_granted_ = true;
  KeyValueStore::SetInt(GD_GOOGLE_UMP_CONSENT_FLAG, 1);
}

// The delay doubles after each scheduling: 5, 10, then 20, which still passes because the test is
// `>` and not `>=`. The fourth failure finds 40 and gives up waiting. The delay is not set back,
// so later requests in the same run go on from where it stands.
void AdMediationSDKProxy::RestartConsent() {
  if (restart_consent_delay_ > RESTART_CONSENT_MAX_DELAY) {
    Log::Error("[AdMediationSDKProxy] RestartConsent timeout!");
    // Of two requests that overlap, the other may have been granted meanwhile.
    return InitAdMediation(is_consent_granted_);
  }
  Log::InfoToFile(Format("[AdMediationSDKProxy] RestartConsent restartConsentDelay {0}", restart_consent_delay_));
  const RQScheduler::Owner system_object = nullptr;
  RQScheduler::delay(system_object, restart_consent_delay_, Action(Bind(this, &AdMediationSDKProxy::StartConsent)));
  restart_consent_delay_ *= 2.0f;
}

void AdMediationSDKProxy::ResetConsent() {
  DebugLog("[AdMediationSDKProxy] ResetConsent");
  ConsentSdk().Reset();
}

// Called after a grant and also after the last failed repeat, so the consent value may be false.
// The flags are handed over ahead of `Start` so that the SDK begins with them. In the editor
// `Initialize` leaves the key empty, and the ad SDK is not started.
void AdMediationSDKProxy::InitAdMediation(bool has_consent) {
  if (app_key_.empty()) return;
  DebugLog(Concat("[AdMediationSDKProxy] InitAdMediation consent: ", has_consent));
  if (!IsBuildModeRelease()) AdSdk().SetMetaData("is_test_suite", "enable");
  AdSdk().SetConsent(has_consent);
  AdSdk().SetMetaData("is_child_directed", "false");
  AdSdk().Start(app_key_);
}

void AdMediationSDKProxy::InitSuccessCallback() {
  Log::InfoToFile("[AdMediationSDKProxy] InitSuccessCallback");
  has_started_ = true;
  // A load requested earlier is picked up by `WaitLoadAd` once the ad exists.
  CreateRewardedAd();
}

void AdMediationSDKProxy::InitFailedCallback(const VendorError& error) {
  Log::InfoToFile("[AdMediationSDKProxy] InitFailedCallback error: " + error.ToString());
}

void AdMediationSDKProxy::CreateRewardedAd() {
  if (rewarded_ad_unit_id_.empty()) return;
  DebugLog("[AdMediationSDKProxy] CreateRewardedAd " + rewarded_ad_unit_id_);
  // The handlers carry the event names and not the proxy, so they need nothing from it when the ad
  // SDK calls them.
  rewarded_ad_ = AdSdk().CreateRewardedAd(
      rewarded_ad_unit_id_, {.Loaded = Raises(Event::AD_MEDIATION_CALLBACK_ON_AD_LOADED),
                             .LoadFailed = RaisesWithError(Event::AD_MEDIATION_CALLBACK_ON_AD_LOAD_FAILED),
                             .Displayed = Raises(Event::AD_MEDIATION_CALLBACK_ON_AD_DISPLAYED),
                             .DisplayFailed = RaisesWithError(Event::AD_MEDIATION_CALLBACK_ON_AD_DISPLAY_FAILED),
                             .Clicked = Raises(Event::AD_MEDIATION_CALLBACK_ON_AD_CLICKED),
                             .Closed = Raises(Event::AD_MEDIATION_CALLBACK_ON_AD_CLOSED),
                             .Rewarded = Raises(Event::AD_MEDIATION_CALLBACK_ON_AD_REWARDED),
                             .InfoChanged = Raises(Event::AD_MEDIATION_CALLBACK_ON_AD_INFO_CHANGED)});
}

void AdMediationSDKProxy::LaunchTestSuite() {
  DebugLog(Format("[AdMediationSDKProxy] LaunchTestSuite isInitSuccessed: {0} isRelease: {1}", has_started_,
                  IsBuildModeRelease()));
  if (has_started_ && !IsBuildModeRelease()) AdSdk().LaunchTestSuite();
}

// The ad is pinned for each call into it: its handlers may run inside the call and lead to a new ad in its place.

void AdMediationSDKProxy::LoadAd() {
  DebugLog(Concat("[AdMediationSDKProxy] LoadAd isAdCreateSuccessed: ", rewarded_ad_ != nullptr));
  if (const auto ad = rewarded_ad_) return ad->Load();
  // Further requests while the routine waits are dropped, so ten of them before the ad exists lead
  // to one `Load`.
  if (is_waiting_for_ad_) return;
  SystemManager* const system = SystemManager::Instance();
  if (!system) throw InvalidOperationError("an ad cannot be waited for without the system manager");
  is_waiting_for_ad_ = true;
  system->StartRoutine(WaitLoadAd());
}

// Tests for the ad each time it is resumed, with no limit on the wait. The flag falls after
// `Load`, by when new requests take the direct path in `LoadAd`.
Steps AdMediationSDKProxy::WaitLoadAd() {
  DebugLog("[AdMediationSDKProxy] WaitLoadAd start");
  while (!rewarded_ad_) co_yield nullptr;
  DebugLog("[AdMediationSDKProxy] WaitLoadAd end");
  const auto ad = rewarded_ad_;
  ad->Load();
  is_waiting_for_ad_ = false;
}

// An ad that is not ready is logged and raises no event, so a caller should ask for readiness
// first. `ad` is non-null when `is_ready` holds, as `IsAdReady` tests the pointer it was copied
// from.
void AdMediationSDKProxy::ShowAd() {
  const auto ad = rewarded_ad_;
  const bool is_ready = IsAdReady();
  DebugLog(Concat("[AdMediationSDKProxy] ShowAd isAdReady: ", is_ready));
  if (is_ready) ad->Show();
}

void AdMediationSDKProxy::OnEventIsAdReady(EventListArgs& args) {
  if (!IsValidArgs(args, 1)) return;
  if (const auto answer = args[0].TryAs<Delegate<void(bool)>>(); answer && *answer) (*answer)(IsAdReady());
}

void AdMediationSDKProxy::OnImpressionDataReady(const AdImpression* impression) {
  if (!impression || !impression->HasRevenue()) return;
  // The try covers both reports and the event as well as the JSON, so an exception from one of
  // them skips the rest and does not travel back into the ad SDK.
  try {
    const std::string json = ImpressionJson(*impression);
    DebugLog("[AdMediationSDKProxy] OnImpressionDataReady " + json);
    StatsSDKProxy::Instance()->AttributionAdRevenue(impression);
    StatsSDKProxy::Instance()->AnalyticsTrackAdEvent(impression);
    EventCenter::instance()->trigger(Event::AD_MEDIATION_CALLBACK_ON_IMPRESSION_DATA_READY, json);
  } catch (...) {
    Log::Error("[AdMediationSDKProxy] OnImpressionDataReady build json error: " + CurrentErrorMessage());
  }
}

// The lambda keeps the pointer and not a copy of the text, so the name has to last as long as the
// ad; constants do.
Action AdMediationSDKProxy::Raises(const char* event_name) {
  return [event_name] {
    DebugLog(Concat("[AdMediationSDKProxy] ", event_name));
    EventCenter::instance()->trigger(event_name);
  };
}

IRewardedAd::FailureHandler AdMediationSDKProxy::RaisesWithError(const char* event_name) {
  return [event_name](const std::optional<VendorError>& error) {
    const std::string json = BuildAdErrorInfo(error);
    DebugLog(Concat("[AdMediationSDKProxy] ", event_name, " ", json));
    EventCenter::instance()->trigger(event_name, json);
  };
}

// Both a missing error and a failure to write the JSON give the empty text, so the event is still
// raised and listeners have to accept it.
std::string AdMediationSDKProxy::BuildAdErrorInfo(const std::optional<VendorError>& error) {
  if (!error) return "";
  try {
    return WriteJson(ValueMap{{"code", error->Code}, {"msg", error->Message}});
  } catch (...) {
    Log::Error("[AdMediationSDKProxy] RewardedOnAdDisplayFailedEvent parse error! " + CurrentErrorMessage());
    return "";
  }
}

}  // namespace RQFrame
