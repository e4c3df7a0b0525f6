#pragma once

#include <string>

#include "platform/java/standins/StandInObject.h"

namespace Engine {

/// The classes of "com.tarnwick.proxylib", the library that wraps the device's SDKs, with the methods that the
/// framework calls. The device facts that this machine has are true. No store, ad network or social network is behind
/// them, so whoever asks for a purchase, an ad or a login hears that it is not available.
struct ProxyLibraryStandIns {
  static StandInClasses Classes();

  /// Calls, on the Java thread, the listener that one of the library's objects has been given, if it has one.
  static void Report(StandInObject& bridge, std::string callback, ValueList arguments);
};

}  // namespace Engine
