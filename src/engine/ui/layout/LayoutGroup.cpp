/*
 * Collects the children that take part, measures them and keeps the sizes with the padding added.
 * Remeasure has to run on an axis before ArrangeChildren does, since the child list and the stored
 * sizes come from it. Between layouts, the late-frame check compares that list with the real
 * children and marks the layout dirty on a difference.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "base/reflection/Register.h"
#include "engine/ui/Running.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

RQ_CLASS(Margins)
    .Field("Left", &Margins::Left)
    .Field("Right", &Margins::Right)
    .Field("Top", &Margins::Top)
    .Field("Bottom", &Margins::Bottom);

RQ_CLASS(LayoutGroup, LayoutComponent)
    .Property("Padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
    .Property("ChildAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);

void LayoutGroup::Remeasure(int axis) {
  children_.clear();
  for (const auto& child : GetTransform()->ChildObjects()) {
    if (TakesPart(*child)) children_.push_back(child->GetRectTransform());
  }
  const LayoutSizes inner = MeasureChildren(axis);
  // Padding adds to the minimum and the preferred size but not to the flexible share, which is a
  // weight and not a length. Children that need 50 within margins of 10 and 10 ask for 70.
  sizes_.at(axis) = {inner.Min + padding_.Along(axis), inner.Preferred + padding_.Along(axis), inner.Flexible};
}

float LayoutGroup::AlignedStart(int axis, float size) const {
  // With an inner size of 200, a size of 80, 10 of padding before it and half the spare room in
  // front, the start is 10 + 120 * 0.5 = 70.
  return padding_.Before(axis) + (InnerSize(axis) - size) * SpareRoomBefore(alignment_)[axis];
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float start, float size) {
  RectUtility::SetInsetAndSize(child, axis == 0 ? Edge::Left : Edge::Top, start, size);
}

// A child without a graphic or a layout component has nobody to report that it was switched on or off.
void LayoutGroup::OnLateFrame() {
  if (!ChildrenAreAsListed()) SetLayoutDirty();
}

bool LayoutGroup::TakesPart(const SceneObject& child) {
  if (!child.ActiveInHierarchy() || !child.GetRectTransform()) return false;
  const auto* element = FindRunning<LayoutElement>(child);
  return !element || !element->IgnoreLayout();
}

bool LayoutGroup::ChildrenAreAsListed() const {
  auto listed = children_.begin();
  for (const auto& child : GetTransform()->ChildObjects()) {
    const bool is_listed = listed != children_.end() && *listed == child->GetTransform();
    // A listed child counts as changed when it is itself switched off, an unlisted one when it
    // would now take part. A reordered child fails here too, as it meets another's place in the
    // list.
    if (is_listed ? !child->ActiveSelf() : TakesPart(*child)) return false;
    if (is_listed) ++listed;
  }
  // Entries left over belong to children that have been removed or moved away.
  return listed == children_.end();
}

}  // namespace Engine
