#pragma once

#include "devtools/inspector/ZComponentDrawer.h"

namespace RQFrame {

/// A window that lists an object's components as they were when it opened. It stays until its own button closes it.
class ZGoInspector : public Component {
 public:
  Handle<Button> btnClose;
  /// Holds the drawers.
  Handle<Transform> mainContent;
  /// The template of a `ZComponentDrawer`.
  Handle<SceneObject> componentDrawer;
  Handle<Text> titleName;

  void SetData(Handle<SceneObject> object);
  /// A new, empty drawer.
  Handle<ZComponentDrawer> GetComponentDrawer(Handle<Transform> parent) const;

  Handle<SceneObject> Target() const { return target_; }

 protected:
  void OnStarted() override;

 private:
  Handle<SceneObject> target_;
};

}  // namespace RQFrame
