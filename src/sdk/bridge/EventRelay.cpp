#include "sdk/bridge/EventRelay.h"

#include "sdk/ProxySDK.h"

namespace gd {

EventRelay::EventRelay(std::string interface_name, std::initializer_list<Route> routes)
    : JavaListener(std::move(interface_name)) {
  for (const Route& route : routes) {
    Implement(route.Method, [this, route](JavaArguments arguments) {
      ProxySDK::getInstance()->DispatchEvent(route.Event, TextAt(arguments, 0));
      OnRelayed(route.Method);
    });
  }
}

void DispatchFromNative(const char* event_name, const char* text) {
  if (event_name) ProxySDK::getInstance()->DispatchEvent(event_name, text ? text : "");
}

}  // namespace gd
