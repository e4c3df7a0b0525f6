#pragma once

#include <concepts>
#include <optional>

#include "ui/panels/PanelDescriptor.h"
#include "ui/panels/UIPanel.h"

namespace RQFrame {

/// Makes the panels of one stage below its UI root. Without a descriptor, a panel is asked to load nothing, which suits
/// a class that builds its content itself. Each operation gives the panel at once, while it is still loading; or null,
/// when the object refuses the class. Main thread only.
class PanelManager : public Object {
 public:
  using Descriptor = std::optional<PanelDescriptor>;

  Handle<Transform> UIRoot;

  void Initialize(Handle<Transform> rootTransform) { UIRoot = rootTransform; }

  /// A panel on `panelObject`, or else on a new object that fills the root.
  template <std::derived_from<UIPanel> T>
  Handle<T> AddPanel(const Descriptor& panelDesc, Handle<SceneObject> panelObject = nullptr) {
    return AddPanel(ClassOf<T>(), panelDesc, panelObject).template As<T>();
  }
  Handle<UIPanel> AddPanel(const Type& panelClass, const Descriptor& panelDesc, Handle<SceneObject> panelObject);

  /// Replaces the one screen panel, which lies beneath all others.
  template <std::derived_from<UIPanel> T>
  Handle<T> ShowScreenPanel(const Descriptor& panelDesc) {
    return ShowScreenPanel(ClassOf<T>(), panelDesc).template As<T>();
  }
  Handle<UIPanel> ShowScreenPanel(const Type& panelClass, const Descriptor& panelDesc);

  /// Has the object's panel of that class, which is added if need be, load.
  template <std::derived_from<UIPanel> T>
  static Handle<T> ShowPanel(const Descriptor& panelDesc, Handle<SceneObject> panelObject,
                             UIPanel::LoadedNotify loadedNotify = nullptr, Action loadedErrorNotify = nullptr) {
    return ShowPanel(ClassOf<T>(), panelDesc, panelObject, std::move(loadedNotify), std::move(loadedErrorNotify))
        .template As<T>();
  }
  static Handle<UIPanel> ShowPanel(const Type& panelClass, const Descriptor& panelDesc, Handle<SceneObject> panelObject,
                                   UIPanel::LoadedNotify loadedNotify, Action loadedErrorNotify);

  /// Destroys everything below the root at the end of the frame.
  void ClearAllPanel();

 private:
  Handle<UIPanel> screen_panel_;
};

}  // namespace RQFrame
