#pragma once

#include <cstdint>
#include <string>

#include "platform/java/standins/StandInObject.h"

namespace Engine {

/// The engine's player class with its activity and view, "android.graphics.Rect" and "android.os.StatFs". They tell the
/// truth about this machine's storage and the engine's screen.
struct AndroidStandIns {
  struct Storage {
    int64_t BlockSize = 0;
    int64_t AvailableBlocks = 0;
  };

  static StandInClasses Classes();

  /// The file system that holds `path`; `JavaError` when there is no such path.
  static Storage StorageAt(const std::string& path);
};

}  // namespace Engine
