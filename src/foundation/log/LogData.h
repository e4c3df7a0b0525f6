#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objects/Singleton.h"

namespace RQFrame {

/// The post addresses whose requests the game does not want logged. The game fills it. One thread at a time.
class LogData : public Singleton<LogData> {
 public:
  std::vector<std::string> shieldLogPostHttps;
  std::vector<int32_t> postIndexs;
  bool isShiledParse = false;

  /// Whether the text begins with one of the addresses.
  bool CheckShield(std::string_view formStr) const {
    return std::ranges::any_of(shieldLogPostHttps,
                               [formStr](const auto& address) { return formStr.starts_with(address); });
  }
};

}  // namespace RQFrame
