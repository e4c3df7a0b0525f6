#include "sdk/families/FirebaseTool.h"

#include "sdk/ProxySDKActionType.h"
#include "sdk/bridge/CachedJavaObject.h"
#include "sdk/bridge/EventRelay.h"

namespace gd {
namespace {

class FirebaseAndroidListener : public EventRelay {
 public:
  FirebaseAndroidListener()
      : EventRelay("com.tarnwick.proxylib.firebase.FirebaseListener",
                   {
                       {"registerCallback", ProxySDKActionType::FIREBASE_REGISTER},
                       {"remoteConfigCallback", ProxySDKActionType::FIREBASE_LOAD_REMOTE_CONFIG},
                       {"remoteMessageCallback", ProxySDKActionType::FIREBASE_REMOTE_MESSAGE},
                   }) {}
};

class FirebaseInterfaceAndroid : public FirebaseInterface {
 public:
  static constexpr char ANDROID_CLASS[] = "com.tarnwick.proxylib.firebase.FirebaseBridge";

  void register_() override { CheckedBridge().Call("register"); }

  void loadRemoteConfig() override {
    if (CanUseActivity()) bridge_.Call("loadRemoteConfig", activity_.Get());
  }
  void logEvent(const std::string& evtName, const std::string& param) override {
    if (CanUseActivity()) bridge_.Call("logEvent", evtName, param);
  }

 private:
  CachedJavaObject& CheckedBridge() {
    return bridge_.CheckListener<FirebaseAndroidListener>("isSetFirebaseListener", "setFirebaseListener");
  }
  bool CanUseActivity() { return CheckedBridge().Get() && activity_.Get(); }

  CachedJavaObject activity_ = CachedJavaObject::CurrentActivity();
  CachedJavaObject bridge_ = CachedJavaObject::InstanceOf(ANDROID_CLASS);
};

class FirebaseInterfaceIOS : public FirebaseInterface {};

}  // namespace

FirebaseTool::FirebaseTool()
    : FamilyFacade(ForThisPlatform<FirebaseInterface, FirebaseInterfaceAndroid, FirebaseInterfaceIOS>()) {}

}  // namespace gd
