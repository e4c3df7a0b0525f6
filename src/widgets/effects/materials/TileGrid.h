#pragma once

#include <compare>
#include <cstdint>

#include "engine/math/Rect.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// An atlas of equal tiles, which count from left to right and then from the top row down.
struct TileGrid {
  int Columns = 1;
  int Rows = 1;

  bool IsEmpty() const { return Columns <= 0 || Rows <= 0; }
  int64_t Count() const { return int64_t{Columns} * Rows; }

  /// In texture coordinates. Not for an empty grid.
  Rect WindowOf(int64_t tile) const {
    const auto column = static_cast<float>(tile % Columns);
    const auto rows_below = static_cast<float>(Rows - 1 - tile / Columns);
    return {column / Columns, rows_below / Rows, 1.0f / Columns, 1.0f / Rows};
  }

  auto operator<=>(const TileGrid&) const = default;
};

}  // namespace RQFrame
