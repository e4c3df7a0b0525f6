#pragma once

#include <vector>

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class ProfilerSceneTree;

/// One row of the scene tree. The image on its object greys out while the target is inactive in the hierarchy. When the
/// target is destroyed the row stays, and can only be folded.
class ProfilerTreeNode : public Component {
 public:
  static constexpr Color inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};

  /// Expands the row. It is moved to the right by the row's depth.
  Handle<Toggle> tog_children;
  Handle<Toggle> tog_active;
  Handle<Text> txt_name;
  /// Holds the tool items.
  Handle<Transform> panel_container;

  /// Once, for a new row. `parent` is null for a root.
  void setNode(Handle<ProfilerSceneTree> hierarchy, Handle<ProfilerTreeNode> parent, Handle<Transform> target,
               const std::vector<Handle<SceneObject>>& items);

  Handle<SceneObject> Target() const { return target_; }

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override { Fold(); }

 private:
  void doSwitchActive(bool on);
  void doSwitchChildren(bool on) { on ? Expand() : Fold(); }
  void Expand();
  void Fold();

  Handle<ProfilerSceneTree> tree_;
  Handle<SceneObject> target_;
  std::vector<Handle<ProfilerTreeNode>> child_rows_;
  int depth_ = 0;
  Handle<Image> back_;
  Color active_color_;
};

}  // namespace RQFrame
