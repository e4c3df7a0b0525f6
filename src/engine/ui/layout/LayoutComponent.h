#pragma once

#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

/// The base of the components that take part in layout: it has the layout rebuilt whenever the component comes, goes,
/// or finds its rectangle changed.
class LayoutComponent : public Component {
 protected:
  void SetLayoutDirty() { LayoutRebuilder::MarkDirty(GetRectTransform()); }

  /// Stores a value, and has the layout rebuilt if that changed it.
  template <class T>
  void Change(T& part, const T& value) {
    if (std::exchange(part, value) != value) SetLayoutDirty();
  }

  void OnAttached() override { GetSceneObject()->AddComponent<RectTransform>(); }
  void OnEnabled() override { SetLayoutDirty(); }
  void OnDisabled() override { SetLayoutDirty(); }
  void OnParentChanged() override { SetLayoutDirty(); }
  void OnRectChanged() override { SetLayoutDirty(); }
};

}  // namespace Engine
