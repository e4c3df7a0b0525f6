#include "engine/ui/layout/GridLayoutGroup.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(GridLayoutGroup, LayoutGroup)
    .Property("CellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
    .Property("Spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
    .Property("ColumnCount", &GridLayoutGroup::ColumnCount, &GridLayoutGroup::SetColumnCount);

LayoutSizes GridLayoutGroup::MeasureChildren(int axis) {
  if (axis == 0 && column_count_ <= 0) {
    return {.Min = SizeOf(1, axis), .Preferred = SizeOf(CeilToInt(std::sqrt(Children().size())), axis)};
  }
  const float size = SizeOf(CellsAlong(axis), axis);
  return {.Min = size, .Preferred = size};
}

void GridLayoutGroup::ArrangeChildren(int axis) {
  const int columns = CellsAlong(0);
  const float start = AlignedStart(axis, SizeOf(CellsAlong(axis), axis));
  for (int index = 0; index < std::ssize(Children()); ++index) {
    const auto cell = static_cast<float>(axis == 0 ? index % columns : index / columns);
    if (const auto child = Children()[index]) {
      PlaceChild(*child, axis, start + cell * (cell_size_[axis] + spacing_[axis]), cell_size_[axis]);
    }
  }
}

int GridLayoutGroup::CellsAlong(int axis) const {
  constexpr float kTolerance = 0.001f;
  const int count = static_cast<int>(Children().size());
  const int fitting = FloorToInt((InnerSize(0) + spacing_.x + kTolerance) / (cell_size_.x + spacing_.x));
  const int columns = std::max(1, std::min(column_count_ > 0 ? column_count_ : fitting, count));
  return axis == 0 ? columns : (count + columns - 1) / columns;
}

float GridLayoutGroup::SizeOf(int cells, int axis) const {
  return cells > 0 ? static_cast<float>(cells) * (cell_size_[axis] + spacing_[axis]) - spacing_[axis] : 0.0f;
}

}  // namespace Engine
