/*
 * Forwards analytics calls to the Java library on Android, with properties passed on as ready-made
 * JSON text. There is no listener to hand over, so calls go straight to the bridge object, and the
 * one answer, the distinct id, is the return value of its call.
 */
#include "sdk/families/TaTool.h"

#include "sdk/bridge/CachedJavaObject.h"

namespace gd {
namespace {

class TaInterfaceAndroid : public TaInterface {
 public:
  static constexpr char ANDROID_CLASS[] = "com.tarnwick.proxylib.thinkingdata.TDBridge";

  // The Java object is asked for at construction, ahead of the first tracked event.
  TaInterfaceAndroid() { bridge_.Get(); }

  void userSet(const std::string& json) override { bridge_.Call("userSet", json); }
  void userSetOnce(const std::string& json) override { bridge_.Call("userSetOnce", json); }
  void track(const std::string& key, const std::string& json) override { bridge_.Call("track", key, json); }
  void setSuperProperties(const std::string& json) override { bridge_.Call("setSuperProperties", json); }
  void login(const std::string& id) override { bridge_.Call("login", id); }
  void calibrateTime(const std::string& time) override { bridge_.Call("calibrateTime", time); }
  std::string getDistinctId() override { return bridge_.Call<std::string>("getDistinctId"); }
  void switchDebugRelease(const std::string& key) override { bridge_.Call("switchDebugRelease", key); }

 private:
  CachedJavaObject bridge_ = CachedJavaObject::InstanceOf(ANDROID_CLASS);
};

// Inherits every empty body, so on iOS events are dropped and the distinct id is empty.
class TaInterfaceIos : public TaInterface {};

}  // namespace

TaTool::TaTool() : FamilyFacade(ForThisPlatform<TaInterface, TaInterfaceAndroid, TaInterfaceIos>()) {}

}  // namespace gd
