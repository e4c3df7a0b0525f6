#pragma once

#include <string>

#include "sdk/bridge/FamilyFacade.h"

namespace gd {

class TradPlusInterface {
 public:
  virtual ~TradPlusInterface() = default;

  virtual bool isReady() { return false; }
  virtual void showAd(const std::string& /*sceneId*/) {}
  virtual void confirmUWSAd(const std::string& /*sceneId*/) {}
  virtual void createAndLoadRewardedAd(const std::string& /*json*/) {}
  virtual void loadAd() {}
  virtual void testUI() {}
};

/// Rewarded ads through the Java library. The ad's life comes back as the "TRADPLUS_" events of `ProxySDK`.
class TradPlusTool : public FamilyFacade<TradPlusTool, TradPlusInterface> {
 public:
  TradPlusTool();

  /// `json` has the keys "adUnitId", "channel" and "user_id".
  void createAndLoadRewardedAd(const std::string& json);
  void loadAd() { Api().loadAd(); }
  bool isReady() { return Api().isReady(); }
  void showAd(const std::string& sceneId) { Api().showAd(sceneId); }
  void confirmUWSAd(const std::string& sceneId) { Api().confirmUWSAd(sceneId); }
  /// Opens the ad SDK's own test screen.
  void testUI() { Api().testUI(); }
};

}  // namespace gd
