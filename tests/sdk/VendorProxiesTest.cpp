/*
 * Drives the ad mediation and statistics proxies through named events and checks, as lines of
 * text, what they ask of the vendors' SDKs. One scripted object plays every SDK, so calls to
 * different vendors land in a single list and their relative order can be checked. Tests play the
 * vendors' side by completing consent requests and by calling the handlers that the proxies
 * registered. Calls() empties the list on each read, and platform and build mode are set before
 * the proxies start.
 */
#include <gmock/gmock.h>

#include "actions/RQActionBehaviour.h"
#include "base/reflection/JsonWriting.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/config/Build.h"
#include "foundation/events/EventCenter.h"
#include "platform/vendors/VendorSdks.h"
#include "sdk/proxies/AdMediationSDKProxy.h"
#include "sdk/proxies/StatsSDKProxy.h"
#include "support/LogCapture.h"
#include "support/game/InstalledClient.h"
#include "support/systems/JavaSpy.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// All four SDKs and the ad. It writes down each call, and leaves the answers to the test.
class ScriptedVendor : public IConsentSdk,
                       public IAdMediationSdk,
                       public IRewardedAd,
                       public IAttributionSdk,
                       public IAnalyticsSdk,
                       public std::enable_shared_from_this<ScriptedVendor> {
 public:
  // Holds vendor calls and the tests' own notes, such as watched events, in the order they
  // happened.
  Texts Calls;
  // Feeds both CanRequestAds and Status, so the two answers cannot contradict each other.
  bool AllowsAds = true;
  // Set by the test alone; Load and Show do not change it.
  bool HasAd = false;
  // Filled when the ads proxy subscribes during its Initialize. Tests can therefore report a
  // start, or a failed one, without going through consent.
  IAdMediationSdk::Handlers Sdk;
  // Filled by CreateRewardedAd, so the ad's events can be played only after the proxy has created
  // its ad.
  IRewardedAd::Handlers Ad;
  std::shared_ptr<IDeviceIdHandler> DeviceId;
  std::shared_ptr<IDeviceAttributionHandler> Attribution;

  // shared_from_this needs an object that a shared_ptr already owns, so the vendor has to come
  // from make_shared.
  void Install() {
    VendorSdks& sdks = VendorSdks::Installed();
    sdks.Consent = shared_from_this();
    sdks.AdMediation = shared_from_this();
    sdks.Attribution = shared_from_this();
    sdks.Analytics = shared_from_this();
  }

  // Each value becomes text and the words are joined by spaces: Note("Consent", true) is stored as
  // "Consent True". An empty last word leaves a trailing space, which some expectations depend on.
  void Note(const auto&... words) { Calls.push_back(Join(Texts{TextOf(words)...}, " ")); }
  /// Answers the consent SDK's open request.
  void Complete(const std::optional<VendorError>& error = std::nullopt) { std::exchange(open_, nullptr)(error); }

  void Update(const ConsentRequest& request, Completion done) override {
    const auto& debug = request.DebugSettings;
    const bool is_eea = debug && debug->Geography == DebugGeography::EEA;
    is_eea ? Note("Update EEA", Join(debug->TestDeviceHashedIds, ",")) : Note("Update");
    open_ = done;
  }
  void LoadAndShowConsentFormIfRequired(Completion done) override { Note("Form"), open_ = done; }
  bool CanRequestAds() const override { return AllowsAds; }
  ConsentStatus Status() const override { return AllowsAds ? ConsentStatus::Obtained : ConsentStatus::Required; }
  void Reset() override { Note("Reset"); }

  void Subscribe(IAdMediationSdk::Handlers handlers) override { Sdk = handlers; }
  void SetMetaData(const std::string& key, const std::string& value) override { Note(key, value); }
  void SetConsent(bool consent) override { Note("Consent", consent); }
  void Start(const std::string& app_key) override { Note("Start", app_key); }
  void LaunchTestSuite() override { Note("TestSuite"); }
  // The vendor returns itself as the ad, so Load and Show are recorded in the same list as the
  // SDK's calls.
  std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& unit, IRewardedAd::Handlers handlers) override {
    Note("Create", unit), Ad = handlers;
    return shared_from_this();
  }
  void Load() override { Note("Load"); }
  bool IsReady() const override { return HasAd; }
  void Show() override { Note("Show"); }

  void SetDeviceIdHandler(std::shared_ptr<IDeviceIdHandler> handler) override { DeviceId = handler; }
  void SetDeviceAttributionHandler(std::shared_ptr<IDeviceAttributionHandler> handler) override {
    Attribution = handler;
  }
  void Initialize() override { Note("Initialize"); }
  void SetCustomUserId(const std::string& id) override { Note("User", id); }
  void SendEvent(const std::string& name) override { Note("Event", name); }
  void SendEvent(const std::string& name, const ValueMap& attributes) override {
    Note("Event", name, WriteJson(attributes));
  }
  void SendRevenue(const Revenue& sale) override {
    Note(sale.EventName, sale.Currency, sale.Amount, sale.ProductSku, sale.ProductName, sale.ProductCategory,
         sale.Quantity, sale.ProductPrice);
  }
  void SendAdRevenue(const AdRevenue& ad) override {
    Note("AdRevenue", ad.MediationNetwork, ad.Currency, ad.Amount, ad.AdUnitId, ad.AdUnitName, ad.ImpressionId,
         ad.NetworkName, ad.PlacementId, ad.AdType);
  }
  void SendRewardAdEvent(const std::string& provider, const std::string& unit, double revenue) override {
    Note("RewardAd", provider, unit, revenue);
  }
  void SendGooglePlayPurchase(const Purchase& sale, const std::string& signature) override {
    Note("Google:", sale.Store, sale.Currency, sale.Amount, sale.ItemId, sale.Category, sale.Receipt, signature);
  }
  void SendApplePurchase(const Purchase& sale) override {
    Note("Apple:", sale.Store, sale.Currency, sale.Amount, sale.ItemId, sale.Category, sale.Receipt);
  }

 private:
  // The consent request still waiting for an answer, whether from Update or from the form; a newer
  // one replaces it.
  Completion open_;
};

class VendorProxies : public testing::Test {
 protected:
  VendorProxies() {
    system_.Root()->AddComponent<RQAction::RQActionBehaviour>();
    // Each platform gets its own values, so the recorded "Start" and "Create" lines show which set
    // the proxy chose.
    AdMediationSDKProxy::APP_KEY_ANDROID = "android-key";
    AdMediationSDKProxy::APP_KEY_IOS = "ios-key";
    AdMediationSDKProxy::REWARDED_AD_UNIT_ID_ANDROID = "android-unit";
    AdMediationSDKProxy::REWARDED_AD_UNIT_ID_IOS = "ios-unit";
  }

  /// What start-up does once the privacy policy has been accepted.
  void StartProxies() {
    // Installed first, so that what the proxies do while initializing is already recorded.
    vendor_->Install();
    StatsSDKProxy::Instance()->Initialize();
    AdMediationSDKProxy::Instance()->Initialize();
    // Keeps the start-up calls apart, so a test's first Calls() holds only what the test itself
    // caused.
    at_start_ = Calls();
  }

  void GiveConsent() {
    Raise("GOOGLE_UMP_START_CONSENT");
    // The first completion answers the information update, the second the consent form that the
    // proxy then opens.
    vendor_->Complete();
    vendor_->Complete();
  }

  static void Raise(const std::string& name, const auto&... arguments) {
    EventCenter::instance()->trigger(name, arguments...);
  }

  /// The event then appears among the calls, behind "->".
  void Watch(const std::string& prefix, const Texts& names) {
    for (const std::string& name : names) {
      // The event is listened for under its full name but noted without the prefix. Only the first
      // argument is noted, and an empty one still differs from none by the trailing space.
      const auto note = [vendor = vendor_, name](EventListArgs& args) {
        args.Length() == 0 ? vendor->Note("->", name) : vendor->Note("->", name, args[0]);
      };
      EventCenter::instance()->listen(prefix + name, note, system_.Root());
    }
  }

  Texts Calls() { return std::exchange(vendor_->Calls, {}); }

  TestSystem system_;
  LogCapture log_;
  std::shared_ptr<ScriptedVendor> vendor_ = std::make_shared<ScriptedVendor>();
  Texts at_start_;
};

constexpr char kAdEvent[] = "AD_MEDIATION_CALLBACK_ON_";
const VendorError kOffline = {2, "offline"};
const AdImpression kImpression = {0.015, "net", "place", "unit-id", "unit-name", "auction", "video"};

TEST(StartWithThePolicyAccepted, StartsStatisticsAndTellsTheLibraryButLeavesAdsToTheGame) {
  JavaSpy java;
  const auto vendor = std::make_shared<ScriptedVendor>();
  vendor->Install();
  InstalledClient client;
  client.Launch();
  ASSERT_TRUE(client.Reaches("Home"));

  EXPECT_THAT(Join(java.TakeCalls(), " "),
              testing::ContainsRegex("onPrivacyPolicyConfirm.'Release'.* NativeTool.askNotificationPermission"));
  // The exact list shows that consent has not been requested during launch; "Update" appears only
  // after the event below.
  EXPECT_THAT(vendor->Calls, ElementsAre("Initialize", "Initialize"));
  EventCenter::instance()->trigger("GOOGLE_UMP_START_CONSENT");
  EXPECT_EQ(vendor->Calls.back(), "Update");
}

TEST_F(VendorProxies, FromConsentToARewardAndItsRevenue) {
  StartProxies();
  Watch(kAdEvent, {"AD_LOADED", "AD_DISPLAYED", "AD_CLICKED", "AD_REWARDED", "AD_CLOSED", "AD_INFO_CHANGED",
                   "IMPRESSION_DATA_READY"});
  const auto ask_whether_ready = [&] { Raise("AD_MEDIATION_IS_AD_READY", [&](bool ready) { vendor_->Note(ready); }); };
  EXPECT_THAT(at_start_, ElementsAre("Initialize", "Initialize"));

  // Load requests made before consent reach no vendor. Together they lead to a single "Create" and
  // "Load" once the SDK has started.
  for (int request = 0; request < 4; ++request, RunFrames()) Raise("AD_MEDIATION_LOAD_AD");
  Raise("AD_MEDIATION_SHOW_AD");
  ask_whether_ready();
  EXPECT_THAT(Calls(), ElementsAre("False"));

  GiveConsent();
  Raise("GOOGLE_UMP_REST_CONSENT");
  // Consent has already been given, so this second start adds no "Update" after "Reset".
  Raise("GOOGLE_UMP_START_CONSENT");
  EXPECT_THAT(Calls(),
              ElementsAre("Update", "Form", "Consent True", "is_child_directed false", "Start android-key", "Reset"));
  EXPECT_EQ(KeyValueStore::GetInt("GDGoogleUMPConsentFlag"), 1);
  EXPECT_TRUE(log_.Contains("LoadAndShowConsentFormIfRequired CanRequestAds: True Status: Obtained"));

  vendor_->Sdk.Started();
  RunFrames(3);
  // HasAd is still false, so nothing is shown. The test suite request below leaves no call either
  // in this build mode.
  Raise("AD_MEDIATION_SHOW_AD");
  Raise("AD_MEDIATION_LAUNCH_TEST_SUITE");
  EXPECT_THAT(Calls(), ElementsAre("Create android-unit", "Load"));

  vendor_->HasAd = true;
  vendor_->Ad.Loaded();
  ask_whether_ready();
  Raise("AD_MEDIATION_SHOW_AD");
  const auto& ad = vendor_->Ad;
  // The list holds copies of the handlers. Each one is forwarded as an event, in the order played.
  for (const Action& news : {ad.Displayed, ad.InfoChanged, ad.Clicked, ad.Rewarded, ad.Closed}) news();
  // The list expected below ends with one "Load" and has no second "Create": the same ad object is
  // loaded again.
  Raise("AD_MEDIATION_LOAD_AD");
  EXPECT_THAT(Calls(), ElementsAre("-> AD_LOADED", "True", "Show", "-> AD_DISPLAYED", "-> AD_INFO_CHANGED",
                                   "-> AD_CLICKED", "-> AD_REWARDED", "-> AD_CLOSED", "Load"));

  // One impression goes to attribution, to analytics and then to the game. The event's JSON gains
  // the currency USD, but leaves out the last two fields, "auction" and "video".
  vendor_->Sdk.ImpressionReady(&kImpression);
  EXPECT_THAT(Calls(), ElementsAre("AdRevenue AdMediation USD 0.015 unit-id unit-name auction net place video",
                                   "RewardAd net unit-name 0.015",
                                   R"(-> IMPRESSION_DATA_READY {"Revenue":0.015,"AdNetwork":"net","Placement":"place",)"
                                   R"("AdUnitId":"unit-id","AdUnitName":"unit-name","Currency":"USD"})"));
}

TEST_F(VendorProxies, ConsentIsRetriedThreeTimesAndThenAdsStartWithoutIt) {
  StartProxies();
  Raise("GOOGLE_UMP_START_CONSENT");
  // The wait doubles after each failure. The checks stand a quarter of a second either side of it:
  // for 5 seconds, nothing at 4.75 and a new "Update" by 5.25.
  for (const double delay : {5.0, 10.0, 20.0}) {
    // Here the update succeeds and the next line fails the form instead, which shows that both
    // kinds of failure share one retry count.
    if (delay == 10.0) vendor_->Complete();  // this time the form fails
    vendor_->Complete(kOffline);
    Calls();
    RunSeconds(delay - 0.25);
    EXPECT_THAT(Calls(), IsEmpty());
    RunSeconds(0.5);
    EXPECT_THAT(Calls(), ElementsAre("Update"));
  }
  vendor_->Complete(kOffline);
  // A fourth wait would be 40 seconds, so 45 seconds without another "Update" show that the
  // retries have ended. Ads start with consent False instead.
  RunSeconds(45.0);
  EXPECT_THAT(Calls(), ElementsAre("Consent False", "is_child_directed false", "Start android-key"));
  EXPECT_FALSE(KeyValueStore::HasKey("GDGoogleUMPConsentFlag"));
  EXPECT_THAT(log_.Lines(), testing::Contains("[AdMediationSDKProxy] RestartConsent restartConsentDelay 5"));
  // There are four failures in all: three updates, after the first, third and last requests, and
  // one form, counted on the next line.
  EXPECT_EQ(log_.Count("OnConsentInfoUpdated errorCode:2 consentError.Message:offline"), 3);
  EXPECT_EQ(log_.Count("Consent Error:2: offline"), 1);
  EXPECT_EQ(log_.Count("RestartConsent timeout!"), 1);

  // Running out of retries is not final: a later start can still obtain consent and pass it on.
  GiveConsent();
  EXPECT_THAT(Calls(), testing::Contains("Consent True"));
}

TEST_F(VendorProxies, ARefusalAndAFailedStartAreFinal) {
  StartProxies();
  // The form completes without an error but ads stay disallowed, so neither consent nor a start is
  // sent to the ad SDK.
  vendor_->AllowsAds = false;
  GiveConsent();
  vendor_->Sdk.StartFailed(kOffline);
  Raise("AD_MEDIATION_LOAD_AD");
  // Longer than the first retry delay of 5 seconds, so a retry would have shown up as a second
  // "Update".
  RunSeconds(6.0);
  EXPECT_THAT(Calls(), ElementsAre("Update", "Form"));
  EXPECT_TRUE(log_.Contains("InitFailedCallback error: 2: offline"));
}

TEST_F(VendorProxies, AdFailuresCarryTheirErrorAndWorthlessImpressionsAreDropped) {
  StartProxies();
  Watch(kAdEvent, {"AD_LOAD_FAILED", "AD_DISPLAY_FAILED", "IMPRESSION_DATA_READY"});
  // Creates the ad, whose handlers are needed below; the Calls() after it discards "Create" and
  // "Load".
  vendor_->Sdk.Started();
  Calls();

  vendor_->Ad.LoadFailed(VendorError{509, "no \"fill\""});
  vendor_->Ad.DisplayFailed(std::nullopt);
  // The byte 0xff is not valid UTF-8, so the error cannot be written as JSON. The event is still
  // raised, with empty text, just as for a failure without an error.
  vendor_->Ad.DisplayFailed(VendorError{1, "\xff"});
  EXPECT_THAT(Calls(), ElementsAre(R"(-> AD_LOAD_FAILED {"code":509,"msg":"no \"fill\""})", "-> AD_DISPLAY_FAILED ",
                                   "-> AD_DISPLAY_FAILED "));
  EXPECT_TRUE(log_.Contains("RewardedOnAdDisplayFailedEvent parse error! "));

  AdImpression free = kImpression, unknown = kImpression, garbled = kImpression;
  free.Revenue = 0.0;
  unknown.Revenue = std::nullopt;
  // This impression has revenue, yet no vendor is told of it: the JSON has to succeed before
  // anything is reported.
  garbled.Placement = "\xff";
  for (const AdImpression* impression : {&free, &unknown, &garbled}) vendor_->Sdk.ImpressionReady(impression);
  vendor_->Sdk.ImpressionReady(nullptr);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_EQ(log_.Count("OnImpressionDataReady build json error: "), 1);
}

TEST_F(VendorProxies, StatisticsEventsNeedTheirExactArguments) {
  // The float 0.1f must be written as 0.1, not with the extra digits it gains when widened to a
  // double.
  const ValueMap level = {{"level", 3}, {"stars", ValueList{0.1f, true, nullptr}}};
  const std::string attributes = R"({"level":3,"stars":[0.1,true,null]})";
  const struct {
    const char* Event;
    ValueList Arguments;
    // Empty where the event must be ignored. An unreadable price is not such a case for custom
    // revenue: "1.5x" is sent as 0, whereas an in-app purchase priced "0" is dropped.
    std::string Sent;
  } rows[] = {
      {"ATTRIBUTION_SET_CUSTOM_USER_ID", {"u1"}, "User u1"},
      {"ATTRIBUTION_SET_CUSTOM_USER_ID", {""}, ""},
      {"ATTRIBUTION_SET_CUSTOM_USER_ID", {7}, ""},
      {"ATTRIBUTION_SET_CUSTOM_USER_ID", {"u1", "u2"}, ""},
      {"ATTRIBUTION_CUSTOM_EVENT", {"won", level}, "Event won " + attributes},
      {"ATTRIBUTION_CUSTOM_EVENT", {"won", ValueMap()}, "Event won"},
      {"ATTRIBUTION_CUSTOM_EVENT", {"won", "no map"}, "Event won"},
      {"ATTRIBUTION_CUSTOM_EVENT", {"won", nullptr}, ""},
      {"ATTRIBUTION_CUSTOM_EVENT", {"", level}, ""},
      {"ATTRIBUTION_LEVEL_ACHIEVED", {level}, "Event level_achieved " + attributes},
      {"ATTRIBUTION_CUSTOM_REVENUE", {"gems", "EUR", "1.99"}, "mn_iap EUR 1.99 gems gems IAP 1 1.99"},
      {"ATTRIBUTION_CUSTOM_REVENUE", {"gems", "EUR", "1.5x"}, "mn_iap EUR 0 gems gems IAP 1 0"},
      {"ATTRIBUTION_CUSTOM_REVENUE", {"gems", "EUR", "NaN"}, "mn_iap EUR 0 gems gems IAP 1 0"},
      {"ATTRIBUTION_CUSTOM_REVENUE", {"gems", "EUR"}, ""},
      {"ANALYTICS_TRACK_IAP", {"gems", "EUR", "1.99", "r", "s"}, "Google: Google Play Store EUR 1.99 gems IAP r s"},
      {"ANALYTICS_TRACK_IAP", {"gems", "EUR", "0", "r", "s"}, ""},
      {"ANALYTICS_TRACK_IAP", {"gems", "", "1.99", "r", "s"}, ""},
      {"ANALYTICS_TRACK_IAP", {"", "EUR", "1.99", "r", "s"}, ""},
      {"ANALYTICS_TRACK_IAP", {"gems", "EUR", "1.99", "r"}, ""},
  };
  StartProxies();
  for (const auto& row : rows) {
    // The list is passed whole and stands for the event's arguments, so rows can differ in their
    // number.
    Raise(row.Event, row.Arguments);
    // Calls are joined with "; ", so an unexpected second call would fail the row as well.
    EXPECT_EQ(Join(Calls(), "; "), row.Sent) << row.Event << WriteJson(row.Arguments);
  }
}

TEST_F(VendorProxies, TheDeviceIdAndTheAttributionAreKeptForWhoeverAsks) {
  StartProxies();
  Watch("ATTRIBUTION_", {"NOTIFY_INFO"});
  const auto ask = [&] {
    Raise("ATTRIBUTION_GET_DEVICE_ID", [&](const std::string& id) { vendor_->Note("id", id); });
    Raise("ATTRIBUTION_GET_INFO", [&](std::string info) { vendor_->Note("info", info); });
  };
  const std::string json = "{\n  \"campaign\": \"春\"\n}";
  // Asking before the vendors have answered gives empty text at once; the request is not held back
  // until a value arrives.
  ask();
  vendor_->DeviceId->OnDeviceIdReceived("d1");
  // Does not replace the received id: the later answers are still "d1".
  vendor_->DeviceId->OnDeviceIdSet("d2");
  vendor_->Attribution->OnDeviceAttribution({{"campaign", "春"}});
  ask();
  // An empty attribution clears the stored text but raises no NOTIFY_INFO, as the expected list
  // shows.
  vendor_->Attribution->OnDeviceAttribution({});
  ask();
  EXPECT_THAT(Calls(),
              ElementsAre("id ", "info ", "-> NOTIFY_INFO " + json, "id d1", "info " + json, "id d1", "info "));
}

TEST_F(VendorProxies, OutsideReleaseAdsAreInTestModeAndStatisticsAreSilent) {
  // Set before StartProxies, because the statistics proxy must already find it when it decides
  // whether to start its SDKs.
  Build::mode = Build::BuildMode::Test;
  AdMediationSDKProxy::ConsentTestDeviceIds = {"phone1", "phone2"};
  StartProxies();
  EXPECT_THAT(at_start_, IsEmpty());
  EXPECT_FALSE(log_.Contains("[StatsSDKProxy] Initialize"));
  EXPECT_TRUE(log_.Contains("[AdMediationSDKProxy] Initialize"));

  // Too early, as the ad SDK has not started: the single "TestSuite" at the end of the list comes
  // from the second request.
  Raise("AD_MEDIATION_LAUNCH_TEST_SUITE");
  GiveConsent();
  vendor_->Sdk.Started();
  Raise("AD_MEDIATION_LAUNCH_TEST_SUITE");
  vendor_->Sdk.ImpressionReady(&kImpression);
  Raise("ATTRIBUTION_CUSTOM_REVENUE", "gems", "EUR", "1.99");
  // The callback is not run at all, whereas in release an unknown id is answered with empty text.
  Raise("ATTRIBUTION_GET_DEVICE_ID", [&](const std::string&) { vendor_->Note("answered"); });
  EXPECT_THAT(Calls(), ElementsAre("Update EEA phone1,phone2", "Form", "is_test_suite enable", "Consent True",
                                   "is_child_directed false", "Start android-key", "Create android-unit", "TestSuite"));
}

TEST_F(VendorProxies, TheIphoneHasItsOwnKeysAndStore) {
  Application::SetPlatform(RuntimePlatform::IOS);
  StartProxies();
  GiveConsent();
  vendor_->Sdk.Started();
  // The same five arguments as on Android, but the signature "s" is not passed to the Apple
  // purchase.
  Raise("ANALYTICS_TRACK_IAP", "gems", "EUR", "1.99", "r", "s");
  EXPECT_THAT(Calls(), testing::IsSupersetOf(
                           {"Start ios-key", "Create ios-unit", "Apple: Apple App Store EUR 1.99 gems IAP r"}));
}

TEST_F(VendorProxies, TheEditorStartsNoSdk) {
  Application::SetPlatform(RuntimePlatform::Editor);
  StartProxies();
  GiveConsent();
  Raise("ANALYTICS_TRACK_IAP", "gems", "EUR", "1.99", "r", "s");
  EXPECT_THAT(at_start_, IsEmpty());
  // The consent dialogue still runs in the editor, but no "Start" follows it.
  EXPECT_THAT(Calls(), ElementsAre("Update", "Form"));
  EXPECT_TRUE(log_.Contains("[StatsSDKProxy] Initialize"));
  EXPECT_FALSE(log_.Contains("[AdMediationSDKProxy] Initialize"));
}

TEST_F(VendorProxies, TheStandInsGiveNeitherConsentNorAds) {
  // Without Install, the SDKs already in place answer, and they report "not available".
  AdMediationSDKProxy::Instance()->Initialize();
  Raise("GOOGLE_UMP_START_CONSENT");
  // The waits of 5, 10 and 20 seconds add up to 35, so 36 seconds cover the first request and its
  // three retries, four failures in all, and the start attempt after them.
  RunSeconds(36.0);
  EXPECT_EQ(log_.Count("consentError.Message:not available"), 4);
  EXPECT_TRUE(log_.Contains("InitFailedCallback error: -1: not available"));
  EXPECT_FALSE(KeyValueStore::HasKey("GDGoogleUMPConsentFlag"));
}

}  // namespace
}  // namespace RQFrame
