#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/ProcessWide.h"
#include "foundation/config/RQPlatform.h"
#include "foundation/events/EventListArgs.h"

namespace RQFrame {

/// The base of the proxies that drive a vendor's SDK on behalf of the event centre. Main thread only.
class BaseSDKProxy : public Object {
 protected:
  /// Made at the first call, and kept for the life of the process. Any thread.
  template <class Proxy>
  static Proxy* SingleInstance() {
    struct Holder {
      std::shared_ptr<Proxy> Instance = New<Proxy>();
    };
    return ProcessWide<Holder>().Instance.get();
  }

  static bool IsValidArgs(const EventListArgs& args, int32_t argsLen) { return args.Length() == argsLen; }
  /// Indented JSON; the empty text for an empty map.
  static std::string DictionaryToString(const ValueMap& dictionary);
  /// Writes to the log file, but not in a Release build.
  static void DebugLog(std::string_view msg);
  static bool IsBuildModeRelease();
  /// The editor is no device, whichever platform it builds for.
  static bool IsDevice(Platform platform);
};

}  // namespace RQFrame
