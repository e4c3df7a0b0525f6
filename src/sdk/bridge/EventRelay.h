#pragma once

#include <initializer_list>
#include <string>

#include "foundation/Vocabulary.h"
#include "platform/java/JavaListener.h"

// How the native side's callbacks become events of `ProxySDK`. Any thread.

namespace gd {

/// A Java listener each of whose methods dispatches one event, with the method's text or else the empty one.
class EventRelay : public JavaListener {
 protected:
  struct Route {
    const char* Method;
    const char* Event;
  };

  EventRelay(std::string interface_name, std::initializer_list<Route> routes);

  /// Runs after each dispatch.
  virtual void OnRelayed(const char* /*method*/) {}
};

/// The two forms in which native iOS code would be given a handler.
using NativeHandler = void (*)();
using NativeTextHandler = void (*)(const char* text);

/// For those handlers. A null text counts as empty, and a null name dispatches nothing.
void DispatchFromNative(const char* event_name, const char* text = nullptr);

}  // namespace gd
