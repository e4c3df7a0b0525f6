#pragma once

#include <cstdint>

namespace Engine {

/// The layers of scene objects that go by a name.
struct Layers {
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;

  /// The mask of one layer alone, for cameras and rays.
  static constexpr int MaskOf(int layer) { return static_cast<int>(uint32_t{1} << layer); }
};

}  // namespace Engine
