#pragma once

#include <string>

#include "sdk/bridge/FamilyFacade.h"

namespace gd {

class FirebaseInterface {
 public:
  virtual ~FirebaseInterface() = default;

  virtual std::string getPushData() { return ""; }
  virtual void register_() {}
  virtual void loadRemoteConfig() {}
  virtual void logEvent(const std::string& /*evtName*/, const std::string& /*param*/) {}
};

/// Push messages, remote configuration and analytics events. After the first of the three requests, push messages
/// arrive as the `ProxySDK` event "FIREBASE_REMOTE_MESSAGE".
class FirebaseTool : public FamilyFacade<FirebaseTool, FirebaseInterface> {
 public:
  FirebaseTool();

  /// Answered by "FIREBASE_REGISTER".
  void register_() { Api().register_(); }
  /// Answered by "FIREBASE_LOAD_REMOTE_CONFIG".
  void loadRemoteConfig() { Api().loadRemoteConfig(); }
  void logEvent(const std::string& evtName, const std::string& param) { Api().logEvent(evtName, param); }

  /// Empty on a phone, where the token comes only as the answer to `register_`.
  std::string getPushData() { return Implementation() ? Api().getPushData() : "1.0.0"; }
};

}  // namespace gd
