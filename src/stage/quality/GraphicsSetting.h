#pragma once

#include <cstdint>

#include "foundation/settings/SettingBase.h"

namespace RQFrame {

/// The graphics choices that are kept between runs.
struct GraphicsSetting : SettingBase<GraphicsSetting> {
  /// The values of `RawResolution`.
  static constexpr int32_t kUndecided = -1;
  static constexpr int32_t kReduced = 0;
  static constexpr int32_t kNative = 1;

  static constexpr float kDefaultScale = 0.9f;

  int32_t SettingVersion = 0;
  /// The graphics level, numbered as `EDevicePower` is.
  int32_t Graphics = 3;
  int32_t RawResolution = kUndecided;
  /// The reduced resolution's share of the native one, from 0.7 to 1.
  float ResolutionScaleLow = kDefaultScale;
};

}  // namespace RQFrame
