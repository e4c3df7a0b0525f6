#pragma once

#include "devtools/tree/ProfilerTreeNode.h"

namespace RQFrame {

/// The base of the tools in a row of the scene tree. A tool does nothing once the row's target has been destroyed.
class NodeItemBase : public Component {
 public:
  /// Whether the tool applies to a target. Asked of the template, before it is cloned.
  virtual bool checkEnable(Handle<SceneObject> /*target*/) const { return true; }

  void initHierarchyNode(Handle<ProfilerTreeNode> node) { row_ = node; }

 protected:
  Handle<SceneObject> Target() const { return row_ ? row_->Target() : nullptr; }

  /// Whether there is a `T` at `target` or on an active descendant.
  template <class T>
  static bool Has(Handle<SceneObject> target) {
    return bool(target->GetComponentInChildren<T>());
  }

 private:
  Handle<ProfilerTreeNode> row_;
};

}  // namespace RQFrame
