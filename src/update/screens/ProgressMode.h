#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace RQFrame {

/// What the update screen calls each `UPDATE_STATE`.
struct ProgressMode {
  /// The language keys, by state.
  static constexpr std::array<std::string_view, 10> StateName = {
      "", "LOADING.DOWNLOAD", "", "", "", "LOADING.UNZIP", "LOADING.OPTIMIZE", "LOADING.INITIALZION", "LOADING.FINISH",
      ""};

  /// In the current language. Empty for a state without a key, and for a number that is no state.
  static std::string GetStateName(int32_t stateIndex);
};

}  // namespace RQFrame
