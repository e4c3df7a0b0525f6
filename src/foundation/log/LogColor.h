#pragma once

#include <cstdint>

namespace RQFrame {

/// Colours for showing log text as rich text. They never reach the log file.
enum class LogColor : int32_t {
  None,
  Red,
  Orange,
  Yellow,
  Green,
  Cyan,
  Blue,
  Purple,
  Black,
  White,
  Fuchsia,
  BrightFuchsia,
  PickFuchsia,
};

}  // namespace RQFrame
