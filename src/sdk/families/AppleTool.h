#pragma once

#include "sdk/ProxySDKActionType.h"
#include "sdk/bridge/EventRelay.h"
#include "sdk/bridge/FamilyFacade.h"

namespace gd {

/// Sends nothing. Its handler is the one that a native side would be given.
class AppleLoginInterfaceIos {
 public:
  using AppleLoginHandler = NativeTextHandler;

  static void appleLoginHandler(const char* param) { DispatchFromNative(ProxySDKActionType::APPLE_LOGIN, param); }

  void login() {}
};

/// Apple's sign-in, which only iOS has.
class AppleTool : public FamilyFacade<AppleTool, AppleLoginInterfaceIos> {
 public:
  AppleTool()
      : FamilyFacade(Application::Platform() == RuntimePlatform::IOS ? std::make_unique<AppleLoginInterfaceIos>()
                                                                     : nullptr) {}

  /// Null on every other platform.
  AppleLoginInterfaceIos* GetAppleLoginInterfaceIos() { return Implementation(); }
  void appleLogin() { Api().login(); }
};

}  // namespace gd
