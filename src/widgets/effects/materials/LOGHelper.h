#pragma once

#include <string_view>

namespace RQFrame {

/// Where effects say what only their authors care about. The client discards it.
struct LOGHelper {
  static void Log(std::string_view) {}
  static void LogWarning(std::string_view) {}
  static void LogError(std::string_view) {}
};

}  // namespace RQFrame
