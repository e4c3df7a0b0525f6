#pragma once

#include <memory>

#include "base/objects/EngineObject.h"
#include "engine/loop/Operation.h"

namespace Engine {

/// The engine keeps each asset that a bundle has given out, so that asking again is free, until it is told to let go.
/// Main thread only.
struct UnusedAssets {
  /// At the beginning of the next frame, frees exactly those that nothing else holds by `std::shared_ptr`.
  static std::shared_ptr<Operation> Unload();
  static void UnloadNow();

  /// For bundles.
  static void Keep(std::shared_ptr<EngineObject> asset);
};

}  // namespace Engine
