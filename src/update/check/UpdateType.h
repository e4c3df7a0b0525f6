#pragma once

#include <cstdint>

namespace RQFrame {

/// What the version check can decide.
struct UpdateType {
  static constexpr int32_t None = 0;
  /// An incremental resource package.
  static constexpr int32_t IncMode = 1;
  /// The full resource package.
  static constexpr int32_t FullMode = 2;
  /// A new application package from the store.
  static constexpr int32_t StoreMode = 3;
  // The check never decides on these two. The notice treats the second like `StoreMode`.
  static constexpr int32_t SkipMode = 4;
  static constexpr int32_t BootUpdateMode = 5;
};

}  // namespace RQFrame
