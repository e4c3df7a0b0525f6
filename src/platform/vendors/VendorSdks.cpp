#include "platform/vendors/VendorSdks.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {
namespace {

// The handler is captured by copy, so the answer still arrives if the object that held it is gone
// by then. An empty handler posts nothing.
void AnswerNotAvailable(const auto& handler) {
  if (handler) FrameLoop::Post([handler] { handler(VendorError{-1, "not available"}); });
}

class ConsentStandIn : public IConsentSdk {
 public:
  void Update(const ConsentRequest&, Completion done) override { AnswerNotAvailable(done); }
  void LoadAndShowConsentFormIfRequired(Completion done) override { AnswerNotAvailable(done); }
  // Agrees with the failing update: while the status is unknown, no ad may be requested.
  bool CanRequestAds() const override { return false; }
  ConsentStatus Status() const override { return ConsentStatus::Unknown; }
  void Reset() override {}
};

class RewardedAdStandIn : public IRewardedAd {
 public:
  explicit RewardedAdStandIn(Handlers handlers) : handlers_(std::move(handlers)) {}

  void Load() override { AnswerNotAvailable(handlers_.LoadFailed); }
  bool IsReady() const override { return false; }
  // Answers through the display handler, so a caller that skips `IsReady` still learns that
  // nothing was shown.
  void Show() override { AnswerNotAvailable(handlers_.DisplayFailed); }

 private:
  Handlers handlers_;
};

class AdMediationStandIn : public IAdMediationSdk {
 public:
  // Kept because `Start` takes no completion and can report its failure only through these.
  void Subscribe(Handlers handlers) override { handlers_ = std::move(handlers); }
  void SetMetaData(const std::string&, const std::string&) override {}
  void SetConsent(bool) override {}
  void Start(const std::string&) override { AnswerNotAvailable(handlers_.StartFailed); }
  void LaunchTestSuite() override {}

  // The ad answers through its own handlers, separate from those given to `Subscribe`.
  std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string&, IRewardedAd::Handlers handlers) override {
    return std::make_shared<RewardedAdStandIn>(std::move(handlers));
  }

 private:
  Handlers handlers_;
};

class AttributionStandIn : public IAttributionSdk {
 public:
  void SetDeviceIdHandler(std::shared_ptr<IDeviceIdHandler>) override {}
  void SetDeviceAttributionHandler(std::shared_ptr<IDeviceAttributionHandler>) override {}
  void Initialize() override {}
  void SetCustomUserId(const std::string&) override {}
  void SendEvent(const std::string&) override {}
  void SendEvent(const std::string&, const ValueMap&) override {}
  void SendRevenue(const Revenue&) override {}
  void SendAdRevenue(const AdRevenue&) override {}
};

class AnalyticsStandIn : public IAnalyticsSdk {
 public:
  void Initialize() override {}
  void SendRewardAdEvent(const std::string&, const std::string&, double) override {}
  void SendGooglePlayPurchase(const Purchase&, const std::string&) override {}
  void SendApplePurchase(const Purchase&) override {}
};

}  // namespace

RQ_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

VendorSdks& VendorSdks::Installed() { return ProcessWide<VendorSdks>(); }

// Fills all four pointers, so none is null before an application replaces it.
VendorSdks::VendorSdks()
    : Consent(std::make_shared<ConsentStandIn>()),
      AdMediation(std::make_shared<AdMediationStandIn>()),
      Attribution(std::make_shared<AttributionStandIn>()),
      Analytics(std::make_shared<AnalyticsStandIn>()) {}

}  // namespace Engine
