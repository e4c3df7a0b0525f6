#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace Engine {

/// Room kept free inside each edge of a rectangle.
struct Margins {
  float Left = 0.0f;
  float Right = 0.0f;
  float Top = 0.0f;
  float Bottom = 0.0f;

  /// Left or top.
  float Before(int axis) const { return axis == 0 ? Left : Top; }
  float Along(int axis) const { return axis == 0 ? Left + Right : Top + Bottom; }

  bool operator==(const Margins&) const = default;
};

/// The base of the components that place their object's active children; an object has at most one.
class LayoutGroup : public LayoutComponent, public ILayoutElement {
 public:
  Margins Padding() const { return padding_; }
  void SetPadding(Margins padding) { Change(padding_, padding); }
  Alignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment alignment) { Change(alignment_, alignment); }

  /// As of the last layout.
  LayoutSizes MeasureLayout(int axis) override { return sizes_.at(axis); }

  // The two steps of `LayoutRebuilder`.
  void Remeasure(int axis);
  virtual void ArrangeChildren(int axis) = 0;

 protected:
  /// What the children need, without the padding.
  virtual LayoutSizes MeasureChildren(int axis) = 0;

  /// Those that take part, in order.
  const std::vector<Handle<RectTransform>>& Children() const { return children_; }
  /// The group's size within the padding.
  float InnerSize(int axis) const { return GetRectTransform()->GetRect().Size()[axis] - padding_.Along(axis); }
  /// How far from the left or the top something of that size begins when it is aligned.
  float AlignedStart(int axis, float size) const;
  static void PlaceChild(RectTransform& child, int axis, float start, float size);

  bool CanAttachTo(const SceneObject& object) const override { return !object.GetComponent<LayoutGroup>(); }
  void OnChildrenChanged() override { SetLayoutDirty(); }
  void OnLateFrame() override;

 private:
  static bool TakesPart(const SceneObject& child);
  bool ChildrenAreAsListed() const;

  Margins padding_;
  Alignment alignment_ = Alignment::UpperLeft;
  std::vector<Handle<RectTransform>> children_;
  std::array<LayoutSizes, 2> sizes_;
};

}  // namespace Engine
