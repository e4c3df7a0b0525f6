#pragma once

#include <string>

#include "sdk/bridge/EventRelay.h"
#include "sdk/bridge/FamilyFacade.h"

namespace gd {

class FacebookInterface {
 public:
  virtual ~FacebookInterface() = default;

  virtual void login() {}
  virtual void share(const std::string& /*json*/) {}
  virtual void logout() {}
  virtual void getRequestId() {}
  virtual void msessagerShare(const std::string& /*json*/) {}
  virtual void systemShareTypeFB(const std::string& /*json*/) {}
  virtual void systemShare(const std::string& /*json*/) {}
  virtual void track(const std::string& /*key*/, const std::string& /*json*/) {}
  virtual bool isFacebookLogined() { return false; }
  virtual void fbAdsDeepLink() {}
};

/// Sends nothing. Its handlers are those that a native side would be given.
class FacebookInterfaceIos : public FacebookInterface {
 public:
  using FacebookLoginHandler = NativeTextHandler;
  using FbAdsDeepLinkCallback = NativeTextHandler;

  static void facebookLoginHandler(const char* param);
  static void fbAdsDeepLinkCallback(const char* param);
};

/// Facebook's login, sharing and app events. Results come back as the `ProxySDK` events named here.
class FacebookTool : public FamilyFacade<FacebookTool, FacebookInterface> {
 public:
  FacebookTool();

  /// "FACEBOOK_LOGIN", with JSON.
  void login() { Api().login(); }
  void logout() { Api().logout(); }
  bool isFacebookLogined() { return Api().isFacebookLogined(); }

  // For all four, `json` has the keys "title", "desc" and "link"; "FACEBOOK_SHARE", with a result of `ErrorType`.

  void share(const std::string& json) { Api().share(json); }
  void messagerShare(const std::string& json) { Api().msessagerShare(json); }
  void systemShareTypeFB(const std::string& json) { Api().systemShareTypeFB(json); }
  void systemShare(const std::string& json) { Api().systemShare(json); }

  /// "FACEBOOK_GET_REQUESTID".
  void getRequestId() { Api().getRequestId(); }
  /// "NATIVE_FB_ADS_DEEP_LINK".
  void fbAdsDeepLink() { Api().fbAdsDeepLink(); }
  /// `key` is one of `TrackType`, and `json` holds that event's parameters.
  void track(const std::string& key, const std::string& json) { Api().track(key, json); }
};

}  // namespace gd
