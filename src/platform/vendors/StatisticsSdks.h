#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/values/Value.h"

namespace Engine {

class IDeviceIdHandler {
 public:
  virtual ~IDeviceIdHandler() = default;
  virtual void OnDeviceIdSet(const std::string& result) = 0;
  virtual void OnDeviceIdReceived(const std::string& result) = 0;
};

class IDeviceAttributionHandler {
 public:
  virtual ~IDeviceAttributionHandler() = default;
  virtual void OnDeviceAttribution(const ValueMap& attributionInfo) = 0;
};

/// An SDK that ties an installation, and what it earns, to the campaign that brought it.
class IAttributionSdk {
 public:
  static constexpr char kLevelAchievedEvent[] = "level_achieved";

  struct Revenue {
    std::string EventName;
    std::string Currency;
    double Amount = 0.0;
    std::string ProductSku;
    std::string ProductName;
    std::string ProductCategory;
    int32_t Quantity = 0;
    double ProductPrice = 0.0;
  };

  struct AdRevenue {
    std::string MediationNetwork;
    std::string Currency;
    double Amount = 0.0;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string ImpressionId;
    std::string NetworkName;
    std::string PlacementId;
    std::string AdType;
  };

  virtual ~IAttributionSdk() = default;

  virtual void SetDeviceIdHandler(std::shared_ptr<IDeviceIdHandler> handler) = 0;
  virtual void SetDeviceAttributionHandler(std::shared_ptr<IDeviceAttributionHandler> handler) = 0;
  virtual void Initialize() = 0;
  virtual void SetCustomUserId(const std::string& id) = 0;
  virtual void SendEvent(const std::string& name) = 0;
  virtual void SendEvent(const std::string& name, const ValueMap& attributes) = 0;
  virtual void SendRevenue(const Revenue& revenue) = 0;
  virtual void SendAdRevenue(const AdRevenue& revenue) = 0;
};

/// An SDK that counts purchases and ad revenue.
class IAnalyticsSdk {
 public:
  struct Purchase {
    std::string Store;
    std::string Currency;
    double Amount = 0.0;
    std::string ItemId;
    std::string Category;
    std::string Receipt;
  };

  virtual ~IAnalyticsSdk() = default;

  virtual void Initialize() = 0;
  virtual void SendRewardAdEvent(const std::string& provider, const std::string& ad_unit_name, double revenue) = 0;
  virtual void SendGooglePlayPurchase(const Purchase& purchase, const std::string& signature) = 0;
  virtual void SendApplePurchase(const Purchase& purchase) = 0;
};

}  // namespace Engine
