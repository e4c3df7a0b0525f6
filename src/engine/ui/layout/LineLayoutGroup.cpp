/*
 * Lays children out in a line, with one algorithm along the line and another across it.
 * MeasureChildren records the sizes of the children in child_sizes_, in the order of Children(),
 * and ArrangeChildren reads them by index. The record holds one axis at a time, so an axis must be
 * arranged before the other is measured.
 */
#include "engine/ui/layout/LineLayoutGroup.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(LineLayoutGroup, LayoutGroup)
    .Property("Spacing", &LineLayoutGroup::Spacing, &LineLayoutGroup::SetSpacing)
    .Property("ChildControlWidth", &LineLayoutGroup::ChildControlWidth, &LineLayoutGroup::SetChildControlWidth)
    .Property("ChildControlHeight", &LineLayoutGroup::ChildControlHeight, &LineLayoutGroup::SetChildControlHeight)
    .Property("ChildForceExpandWidth", &LineLayoutGroup::ChildForceExpandWidth,
              &LineLayoutGroup::SetChildForceExpandWidth)
    .Property("ChildForceExpandHeight", &LineLayoutGroup::ChildForceExpandHeight,
              &LineLayoutGroup::SetChildForceExpandHeight);
RQ_CLASS(HorizontalLayoutGroup, LineLayoutGroup);
RQ_CLASS(VerticalLayoutGroup, LineLayoutGroup);

LayoutSizes LineLayoutGroup::MeasureChildren(int axis) {
  // Along the line sizes add up, across it the largest counts. Children of 100, 50 and 30 with a
  // spacing of 10 need 200 along the line and 100 across.
  const auto combine = [&](float sum, float part) { return axis == line_axis_ ? sum + part : std::max(sum, part); };
  // The test for an empty list also keeps the unsigned size() - 1 from wrapping round to a huge
  // number.
  const float gaps =
      axis == line_axis_ && !Children().empty() ? spacing_ * static_cast<float>(Children().size() - 1) : 0.0f;
  LayoutSizes total{gaps, gaps, 0.0f};
  child_sizes_.clear();
  for (const auto& child : Children()) {
    const float own = child->SizeDelta()[axis];
    // A child whose size is not controlled asks for exactly its present size, so it neither
    // shrinks nor grows.
    LayoutSizes sizes =
        controls_[axis] ? LayoutRebuilder::Measure(*child->GetSceneObject(), axis) : LayoutSizes{own, own, 0.0f};
    // Forced expansion lifts the share to at least 1, while a child that asks for more keeps its
    // larger share.
    if (expands_[axis]) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    child_sizes_.push_back(sizes);
    total = {combine(total.Min, sizes.Min), combine(total.Preferred, sizes.Preferred),
             combine(total.Flexible, sizes.Flexible)};
  }
  return total;
}

void LineLayoutGroup::ArrangeChildren(int axis) { axis == line_axis_ ? ArrangeAlongLine() : ArrangeAcrossLine(); }

// Children grow from their minimum towards their preferred size together, and beyond that by their flexible shares.
void LineLayoutGroup::ArrangeAlongLine() {
  const int axis = line_axis_;
  const LayoutSizes total = MeasureLayout(axis);
  // The full size is used, not the inner one, because the totals from MeasureLayout already
  // contain the padding.
  const float room = GetRectTransform()->GetRect().Size()[axis];
  const float spare = std::max(room - total.Preferred, 0.0f);
  const float growth = InverseLerp(total.Min, total.Preferred, room);
  // A spare room of 60 with 3 shares in all gives 20 per share, so a child with 2 shares gets 40
  // of it.
  const float per_share = total.Flexible > 0.0f ? spare / total.Flexible : 0.0f;

  // Flexible children use up the spare room, so they begin right after the padding. Only without
  // them is there room left over for the alignment to divide.
  float start =
      Padding().Before(axis) + (total.Flexible > 0.0f ? 0.0f : spare * SpareRoomBefore(ChildAlignment())[axis]);
  for (size_t index = 0; index < child_sizes_.size(); ++index) {
    const LayoutSizes sizes = child_sizes_[index];
    const float size = Lerp(sizes.Min, sizes.Preferred, growth) + sizes.Flexible * per_share;
    PlaceInCell(index, axis, start, size);
    start += size + spacing_;
  }
}

void LineLayoutGroup::ArrangeAcrossLine() {
  const int axis = 1 - line_axis_;
  for (size_t index = 0; index < child_sizes_.size(); ++index) {
    const LayoutSizes sizes = child_sizes_[index];
    // With a minimum of 50 and a preferred size of 120, an inner size of 300 gives 120, or the
    // full 300 if the child is flexible. An inner size of 30 still gives 50, and the child sticks
    // out.
    const float size = Clamp(InnerSize(axis), sizes.Min, sizes.Flexible > 0.0f ? kInfinity : sizes.Preferred);
    PlaceInCell(index, axis, AlignedStart(axis, size), size);
  }
}

void LineLayoutGroup::PlaceInCell(size_t index, int axis, float start, float size) {
  const auto child = Children()[index];
  if (!child) return;
  // For a controlled child the difference below is zero and it fills the cell. One that keeps its
  // own 60 in a cell of 100, with half the room before it, begins 20 further in.
  const float own = controls_[axis] ? size : child->SizeDelta()[axis];
  PlaceChild(*child, axis, start + (size - own) * SpareRoomBefore(ChildAlignment())[axis], own);
}

}  // namespace Engine
