#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// The base of the groups that put their children in one row or one column.
class LineLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Change(spacing_, spacing); }

  /// Whether the group sets the children's sizes from what they ask for; else each keeps its own.
  bool ChildControlWidth() const { return controls_[0]; }
  void SetChildControlWidth(bool control) { Change(controls_[0], control); }
  bool ChildControlHeight() const { return controls_[1]; }
  void SetChildControlHeight(bool control) { Change(controls_[1], control); }

  /// Whether every child takes a share of the spare room, flexible or not.
  bool ChildForceExpandWidth() const { return expands_[0]; }
  void SetChildForceExpandWidth(bool expand) { Change(expands_[0], expand); }
  bool ChildForceExpandHeight() const { return expands_[1]; }
  void SetChildForceExpandHeight(bool expand) { Change(expands_[1], expand); }

  void ArrangeChildren(int axis) override;

 protected:
  explicit LineLayoutGroup(int line_axis) : line_axis_(line_axis) {}

  LayoutSizes MeasureChildren(int axis) override;

 private:
  void ArrangeAlongLine();
  void ArrangeAcrossLine();
  /// Gives the child the cell, or aligns it in the cell when its size is its own.
  void PlaceInCell(size_t index, int axis, float start, float size);

  int line_axis_;
  float spacing_ = 0.0f;
  std::array<bool, 2> controls_{};
  std::array<bool, 2> expands_{};
  std::vector<LayoutSizes> child_sizes_;  // on the axis last measured
};

/// From left to right.
class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace Engine
