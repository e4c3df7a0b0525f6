#pragma once

#include <string_view>

namespace RQAction {

/// Where the action library's notices go. They are dropped: none of them is worth a line in a player's log.
struct CCLog {
  static void Log(std::string_view /*format*/, const auto&... /*arguments*/) {}
};

}  // namespace RQAction
