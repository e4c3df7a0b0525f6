#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace Engine {

/// States its object's layout sizes, over those of its graphic or group. A negative part leaves theirs in force.
class LayoutElement : public LayoutComponent, public ILayoutElement {
 public:
  Vector2 MinSize() const { return min_; }
  void SetMinSize(Vector2 size) { Change(min_, size); }
  Vector2 PreferredSize() const { return preferred_; }
  void SetPreferredSize(Vector2 size) { Change(preferred_, size); }
  Vector2 FlexibleSize() const { return flexible_; }
  void SetFlexibleSize(Vector2 share) { Change(flexible_, share); }
  /// Makes the parent's layout group leave the object alone.
  bool IgnoreLayout() const { return ignores_layout_; }
  void SetIgnoreLayout(bool ignore) { Change(ignores_layout_, ignore); }

  LayoutSizes MeasureLayout(int axis) override { return {min_[axis], preferred_[axis], flexible_[axis]}; }
  int LayoutPriority() const override { return 1; }

 private:
  Vector2 min_{-1.0f, -1.0f};
  Vector2 preferred_{-1.0f, -1.0f};
  Vector2 flexible_{-1.0f, -1.0f};
  bool ignores_layout_ = false;
};

}  // namespace Engine
