#pragma once

#include <string>

namespace gd {

/// The action table: each action's name stands for one call of a device tool or an SDK family.
class ProxySDKAction {
 public:
  /// Logs the action. It goes no further when the name is unknown, or when a text that the action needs is empty.
  void doAction(const std::string& actionName, const std::string& str, const std::string& json) const;
};

}  // namespace gd
