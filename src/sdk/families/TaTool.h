#pragma once

#include <string>

#include "sdk/bridge/FamilyFacade.h"

namespace gd {

class TaInterface {
 public:
  virtual ~TaInterface() = default;

  virtual void userSet(const std::string& /*json*/) {}
  virtual void userSetOnce(const std::string& /*json*/) {}
  virtual void track(const std::string& /*key*/, const std::string& /*json*/) {}
  virtual void setSuperProperties(const std::string& /*json*/) {}
  virtual void login(const std::string& /*id*/) {}
  virtual void calibrateTime(const std::string& /*time*/) {}
  virtual std::string getDistinctId() { return ""; }
  virtual void switchDebugRelease(const std::string& /*key*/) {}
};

/// ThinkingData's analytics, through the Java library. Each `json` is an object of properties. It reports no events.
class TaTool : public FamilyFacade<TaTool, TaInterface> {
 public:
  TaTool();

  void userSet(const std::string& json) { Api().userSet(json); }
  void userSetOnce(const std::string& json) { Api().userSetOnce(json); }
  void track(const std::string& key, const std::string& json) { Api().track(key, json); }
  void setSuperProperties(const std::string& json) { Api().setSuperProperties(json); }
  void login(const std::string& id) { Api().login(id); }
  /// `time` is the milliseconds since 1970.
  void calibrateTime(const std::string& time) { Api().calibrateTime(time); }
  std::string getDistinctId() { return Api().getDistinctId(); }
  void switchDebugRelease(const std::string& key) { Api().switchDebugRelease(key); }
};

}  // namespace gd
