#pragma once

#include "sdk/ProxySDKActionType.h"
#include "sdk/bridge/EventRelay.h"

// The handlers through which a native iOS side would report on purchases and ads, and their types. Any thread.

namespace gd {

class PurchasingIosListener {
  using Event = ProxySDKActionType;

 public:
  using PurchaseStartHandler = NativeHandler;
  using PurchaseCompleteHandler = NativeTextHandler;
  using PatchDeliverytHandler = NativeTextHandler;
  using LoadProductHandler = NativeTextHandler;

  static void purchaseStartHandler() { DispatchFromNative(Event::PURCHASING_STARTING); }
  static void purchaseCompleteHandler(const char* json) {
    DispatchFromNative(Event::PURCHASING_PURCHASE_COMPLETE, json);
  }
  static void patchDeliverytHandler(const char* json) { DispatchFromNative(Event::PURCHASING_PATCH_DELIVERY, json); }
  static void loadProdctHandler(const char* json) { DispatchFromNative(Event::PURCHASING_LOAD_PRODUCT_COMPLETE, json); }
};

class TradPlusIosListener {
  using Event = ProxySDKActionType;

 public:
  using LoadAdSuccHandler = NativeTextHandler;
  using LoadAdFailHandler = NativeHandler;
  using CloseAdHandler = NativeHandler;
  using ShowAdHandler = NativeHandler;
  using ClickAdHandler = NativeTextHandler;
  using RewardAdHandler = NativeHandler;
  using EcpmAdHandler = NativeTextHandler;

  static void loadAdSuccHandler(const char* adUnitId) { DispatchFromNative(Event::TRADPLUS_LOAD_AD_SUCC, adUnitId); }
  static void loadAdFailHandler() { DispatchFromNative(Event::TRADPLUS_LOAD_AD_FAIL); }
  static void closeAdHandler() { DispatchFromNative(Event::TRADPLUS_CLOSE_AD); }
  static void showAdHandler() { DispatchFromNative(Event::TRADPLUS_SHOWAD); }
  static void clickAdHandler(const char* adUnitId) { DispatchFromNative(Event::TRADPLUS_CLICK_AD, adUnitId); }
  static void rewardAdHandler() { DispatchFromNative(Event::TRADPLUS_AD_REWARD); }
  static void ecpmAdHandler(const char* ecpm) { DispatchFromNative(Event::TRADPLUS_AD_ECPM, ecpm); }
};

}  // namespace gd
