#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts its children into cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 CellSize() const { return cell_size_; }
  void SetCellSize(Vector2 size) { Change(cell_size_, size); }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { Change(spacing_, spacing); }
  /// 0 for as many as the width holds.
  int ColumnCount() const { return column_count_; }
  void SetColumnCount(int count) { Change(column_count_, count); }

  void ArrangeChildren(int axis) override;

 protected:
  LayoutSizes MeasureChildren(int axis) override;

 private:
  /// How many columns (0) or rows (1) are in use.
  int CellsAlong(int axis) const;
  float SizeOf(int cells, int axis) const;

  Vector2 cell_size_{100.0f, 100.0f};
  Vector2 spacing_;
  int column_count_ = 0;
};

}  // namespace Engine
