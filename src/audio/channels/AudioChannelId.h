#pragma once

#include <cstdint>

namespace RQFrame {

/// A greater value is a higher priority.
enum class AudioChannelId : int32_t {
  BackgroundChannel,
  UIChannel,
  BattleChannel,
  /// The first id that is not valid.
  MaxChannelId,
};

}  // namespace RQFrame
