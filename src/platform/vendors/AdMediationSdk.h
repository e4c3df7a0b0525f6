#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/objects/Delegate.h"
#include "platform/vendors/VendorError.h"

namespace Engine {

/// One showing of an ad, and what it earned.
struct AdImpression {
  /// In US dollars.
  std::optional<double> Revenue;
  std::string AdNetwork;
  std::string Placement;
  std::string MediationAdUnitId;
  std::string MediationAdUnitName;
  std::string AuctionId;
  std::string AdFormat;

  bool HasRevenue() const { return Revenue && *Revenue > 0.0; }
};

/// An ad that rewards the player for watching it. After each showing it must be loaded again.
class IRewardedAd {
 public:
  using FailureHandler = Delegate<void(const std::optional<VendorError>& error)>;

  struct Handlers {
    Action Loaded;
    FailureHandler LoadFailed;
    Action Displayed;
    FailureHandler DisplayFailed;
    Action Clicked;
    Action Closed;
    Action Rewarded;
    Action InfoChanged;
  };

  virtual ~IRewardedAd() = default;

  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
};

/// An SDK that serves ads from several networks.
class IAdMediationSdk {
 public:
  struct Handlers {
    Action Started;
    Delegate<void(const VendorError& error)> StartFailed;
    /// The impression may be null.
    Delegate<void(const AdImpression* impression)> ImpressionReady;
  };

  virtual ~IAdMediationSdk() = default;

  virtual void Subscribe(Handlers handlers) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void Start(const std::string& app_key) = 0;
  virtual void LaunchTestSuite() = 0;

  /// The SDK keeps an ad alive while it is loading or showing, so its handlers run even when the caller has let go.
  virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& ad_unit_id,
                                                        IRewardedAd::Handlers handlers) = 0;
};

}  // namespace Engine
