#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One row of the scene inspector. It comes from `ZSceneHierarchy`'s pool and goes back there.
class ZSceneTreeNode : public Component {
 public:
  static constexpr int kAppend = -1;

  Handle<RectTransform> rect;
  Handle<Text> txtBindingName;
  Handle<Toggle> activeState;
  Handle<Button> btnExpandOrFoldout;
  /// An arrow that points down, as it does while the row is expanded.
  Handle<Transform> expandImgTrans;
  Handle<Button> btnDestroy;
  Handle<Button> btnDetail;

  /// Makes it a folded row for `target`. Deeper rows are narrower.
  void SetData(Handle<SceneObject> target, int depth);
  /// `sIndex` is a sibling index, or `kAppend`.
  void SetParent(Handle<Transform> parent, int sIndex);
  /// A row whose target has been destroyed goes back to the pool instead.
  void ExpandOrFoldout();
  /// Gives the row back to the pool, with all the rows that it has expanded to.
  void OnReturnPool();

  Handle<SceneObject> Target() const { return target_; }

 protected:
  void OnStarted() override;

 private:
  void ExpandChild();
  void FoldoutChild();
  void SetExpanded(bool expanded);
  void SwitchTarget(bool active);
  void DestroyTarget();
  void InspectTarget();

  Handle<SceneObject> target_;
  Handle<ZSceneTreeNode> parent_row_;
  std::vector<Handle<ZSceneTreeNode>> child_rows_;
  int depth_ = 0;
  bool is_expanded_ = false;
};

}  // namespace RQFrame
