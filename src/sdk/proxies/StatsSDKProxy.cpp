/*
 * Passes game events and ad impressions on to the attribution and analytics SDKs. The event
 * handlers here check that reporting is enabled and that the number of arguments fits, read the
 * arguments leniently and send what is usable. `AdMediationSDKProxy` calls the two impression
 * methods directly, without an event. In the other direction the attribution SDK reports the
 * device id and the attribution, which are kept in fields, and a non-empty attribution is raised
 * as an event.
 */
#include "sdk/proxies/StatsSDKProxy.h"

#include <cmath>

#include "base/text/NumberText.h"
#include "foundation/events/EventCenter.h"
#include "foundation/log/Log.h"
#include "platform/vendors/VendorSdks.h"
#include "sdk/proxies/SDKProxyConsts.h"

namespace RQFrame {
namespace {

using Event = SDKProxyConsts;

constexpr char kPurchaseCategory[] = "IAP";

IAttributionSdk& AttributionSdk() { return *VendorSdks::Installed().Attribution; }
IAnalyticsSdk& AnalyticsSdk() { return *VendorSdks::Installed().Analytics; }

/// An argument of another type counts as an empty one.
template <class T>
T ArgumentOrEmpty(const Value& argument) {
  return argument.TryAs<T>().value_or(T());
}

std::string TextIn(const Value& argument) { return ArgumentOrEmpty<std::string>(argument); }

// Amounts travel as text: "4.99" gives 4.99, while "abc" and an argument that is no text give 0.0.
// The finite test keeps an infinity or NaN, which would also pass `!= 0.0` in `OnEventTrackIap`,
// out of the reports.
double AmountIn(const Value& argument) {
  const double amount = TryParse<double>(TextIn(argument)).value_or(0.0);
  return std::isfinite(amount) ? amount : 0.0;
}

}  // namespace

StatsSDKProxy* StatsSDKProxy::Instance() { return SingleInstance<StatsSDKProxy>(); }

void StatsSDKProxy::OnConstructed() {
  DebugLog("[StatsSDKProxy] StatsSDKProxy");
  const auto listen = [this](const char* event_name, void (StatsSDKProxy::*handler)(EventListArgs&)) {
    EventCenter::instance()->listen(event_name, Bind(this, handler), this);
  };
  listen(Event::ATTRIBUTION_SET_CUSTOM_USER_ID, &StatsSDKProxy::OnEventSetCustomUserId);
  listen(Event::ATTRIBUTION_CUSTOM_EVENT, &StatsSDKProxy::OnEventCustomEvent);
  listen(Event::ATTRIBUTION_CUSTOM_REVENUE, &StatsSDKProxy::OnEventCustomRevenue);
  listen(Event::ATTRIBUTION_LEVEL_ACHIEVED, &StatsSDKProxy::OnEventLevelAchieved);
  listen(Event::ATTRIBUTION_GET_DEVICE_ID, &StatsSDKProxy::OnEventGetDeviceId);
  listen(Event::ATTRIBUTION_GET_INFO, &StatsSDKProxy::OnEventGetAttributionInfo);
  listen(Event::ANALYTICS_TRACK_IAP, &StatsSDKProxy::OnEventTrackIap);
}

void StatsSDKProxy::Initialize() {
  if (!is_report_enabled_) return;
  Log::InfoToFile("[StatsSDKProxy] Initialize");
  // In the editor neither SDK is initialised.
  if (RQPlatform::IsEditorPlatform()) return;
  // The handlers go in before `Initialize`, so that an id or attribution delivered during the
  // start finds them.
  AttributionSdk().SetDeviceIdHandler(Shared(this));
  AttributionSdk().SetDeviceAttributionHandler(Shared(this));
  AttributionSdk().Initialize();
  AnalyticsSdk().Initialize();
}

void StatsSDKProxy::OnEventSetCustomUserId(EventListArgs& args) {
  if (!is_report_enabled_) return;
  DebugLog("[StatsSDKProxy] OnEventSetCustomUserId");
  if (!IsValidArgs(args, 1)) return;
  const std::string id = TextIn(args[0]);
  // An empty id, which is also what an argument of another type gives, leaves the SDK's present id
  // alone.
  if (id.empty()) return;
  Log::InfoToFile("[StatsSDKProxy] AttributionSetCustomUserId: " + id);
  AttributionSdk().SetCustomUserId(id);
}

void StatsSDKProxy::OnEventCustomEvent(EventListArgs& args) {
  if (!is_report_enabled_) return;
  DebugLog("[StatsSDKProxy] OnEventCustomEvent");
  if (IsValidArgs(args, 2)) AttributionEvent(TextIn(args[0]), ArgumentOrEmpty<ValueMap>(args[1]));
}

void StatsSDKProxy::OnEventLevelAchieved(EventListArgs& args) {
  if (!is_report_enabled_ || !IsValidArgs(args, 1)) return;
  AttributionEvent(IAttributionSdk::kLevelAchievedEvent, ArgumentOrEmpty<ValueMap>(args[0]));
}

// Shared by the custom and the level event. An empty name sends nothing, and an empty map takes
// the overload without attributes.
void StatsSDKProxy::AttributionEvent(const std::string& event_name, const ValueMap& attributes) {
  if (event_name.empty()) return;
  // `DebugLog` tests the mode too, but only after its text is built; this test spares a Release
  // build the JSON.
  if (!IsBuildModeRelease()) {
    DebugLog(Concat("[StatsSDKProxy] AttributionEvent ", event_name, " ", DictionaryToString(attributes)));
  }
  if (attributes.empty()) {
    AttributionSdk().SendEvent(event_name);
  } else {
    AttributionSdk().SendEvent(event_name, attributes);
  }
}

void StatsSDKProxy::OnEventCustomRevenue(EventListArgs& args) {
  if (!is_report_enabled_ || !IsValidArgs(args, 3)) return;
  const std::string product_id = TextIn(args[0]);
  const double amount = AmountIn(args[2]);
  // One unit is sold, so the total and the unit price are the same number: "4.99" fills both
  // `Amount` and `ProductPrice`. The product id serves as SKU and as name.
  AttributionSdk().SendRevenue({.EventName = "mn_iap",
                                .Currency = TextIn(args[1]),
                                .Amount = amount,
                                .ProductSku = product_id,
                                .ProductName = product_id,
                                .ProductCategory = kPurchaseCategory,
                                .Quantity = 1,
                                .ProductPrice = amount});
}

void StatsSDKProxy::OnEventTrackIap(EventListArgs& args) {
  if (!is_report_enabled_) return;
  DebugLog("[StatsSDKProxy] OnEventTrackIap");
  if (!IsValidArgs(args, 5)) return;
  const IAnalyticsSdk::Purchase purchase = {.Store = "",
                                            .Currency = TextIn(args[1]),
                                            .Amount = AmountIn(args[2]),
                                            .ItemId = TextIn(args[0]),
                                            .Category = kPurchaseCategory,
                                            .Receipt = TextIn(args[3])};
  // Currency "USD", item "gems" and amount "4.99" are sent; with the amount "abc", read as 0.0,
  // the purchase is only logged.
  const bool is_complete = !purchase.Currency.empty() && !purchase.ItemId.empty() && purchase.Amount != 0.0;
  const std::string store = is_complete ? SendPurchase(purchase, TextIn(args[4])) : "";
  DebugLog(Format("[StatsSDKProxy] OnEventTrackIap store: {0} currency: {1} price: {2} itemId: {3}", store,
                  purchase.Currency, purchase.Amount, purchase.ItemId));
}

// Takes the purchase by value to fill in the store on its own copy. The signature goes to Google
// Play alone. On neither kind of device nothing is sent, and the empty store that comes back says
// so in the log.
std::string StatsSDKProxy::SendPurchase(IAnalyticsSdk::Purchase purchase, const std::string& signature) {
  if (IsDevice(Platform::Android)) {
    purchase.Store = "Google Play Store";
    AnalyticsSdk().SendGooglePlayPurchase(purchase, signature);
  } else if (IsDevice(Platform::IOS)) {
    purchase.Store = "Apple App Store";
    AnalyticsSdk().SendApplePurchase(purchase);
  }
  return purchase.Store;
}

void StatsSDKProxy::Answer(EventListArgs& args, std::string text) const {
  if (!is_report_enabled_ || !IsValidArgs(args, 1)) return;
  // A callback's type says how it takes its text, and either way will do.
  if (const auto by_reference = ArgumentOrEmpty<Delegate<void(const std::string&)>>(args[0])) by_reference(text);
  // A callback fits one of the two delegate types and is called once; an argument of another kind
  // gives two empty delegates and is ignored.
  if (const auto by_value = ArgumentOrEmpty<Delegate<void(std::string)>>(args[0])) by_value(text);
}

void StatsSDKProxy::AttributionAdRevenue(const AdImpression* impression) {
  if (!impression || !is_report_enabled_) return;
  DebugLog("[StatsSDKProxy] AttributionAdRevenue");
  // `Revenue` is dereferenced below, so an impression without it must stop here; the caller's own
  // check is not relied on.
  if (!impression->HasRevenue()) return;
  AttributionSdk().SendAdRevenue({.MediationNetwork = MediationNetworkName,
                                  .Currency = kAdRevenueCurrency,
                                  .Amount = *impression->Revenue,
                                  .AdUnitId = impression->MediationAdUnitId,
                                  .AdUnitName = impression->MediationAdUnitName,
                                  .ImpressionId = impression->AuctionId,
                                  .NetworkName = impression->AdNetwork,
                                  .PlacementId = impression->Placement,
                                  .AdType = impression->AdFormat});
}

void StatsSDKProxy::AnalyticsTrackAdEvent(const AdImpression* impression) {
  if (!impression || !is_report_enabled_) return;
  DebugLog("[StatsSDKProxy] AnalyticsTrackAdEvent");
  if (!impression->HasRevenue()) return;
  AnalyticsSdk().SendRewardAdEvent(impression->AdNetwork, impression->MediationAdUnitName, *impression->Revenue);
}

void StatsSDKProxy::OnDeviceIdSet(const std::string& result) { DebugLog("[StatsSDKProxy] OnDeviceIdSet " + result); }

void StatsSDKProxy::OnDeviceIdReceived(const std::string& result) {
  DebugLog("[StatsSDKProxy] OnDeviceIdReceived " + result);
  device_id_ = result;
}

void StatsSDKProxy::OnDeviceAttribution(const ValueMap& attributionInfo) {
  // Stored before the event is raised, so the field is current while listeners run. An empty map
  // gives the empty text, which replaces an earlier attribution and raises nothing.
  attribution_json_ = DictionaryToString(attributionInfo);
  if (attribution_json_.empty()) return;
  DebugLog("[StatsSDKProxy] OnDeviceAttribution " + attribution_json_);
  EventCenter::instance()->trigger(Event::ATTRIBUTION_NOTIFY_INFO, attribution_json_);
}

}  // namespace RQFrame
