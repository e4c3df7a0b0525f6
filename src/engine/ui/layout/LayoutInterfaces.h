#pragma once

// Layout runs on axis 0, the widths, and then on axis 1, the heights, which may depend on the widths. On each axis the
// sizes are measured from the leaves up and then applied from the root down. Only running components take part.

namespace Engine {

/// What something asks for along one axis. A negative number leaves the matter to others.
struct LayoutSizes {
  float Min = -1.0f;
  float Preferred = -1.0f;
  /// Its share of the room that is left when everything has its preferred size.
  float Flexible = -1.0f;
};

/// A component that has a say in the size of its object.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;

  virtual LayoutSizes MeasureLayout(int axis) = 0;
  /// Of an object's elements, those with the highest priority decide.
  virtual int LayoutPriority() const { return 0; }
};

/// A component that sets the rectangle of its own object.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;

  virtual void ApplyLayout(int axis) = 0;
};

}  // namespace Engine
