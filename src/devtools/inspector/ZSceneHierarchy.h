#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class ZSceneTreeNode;

/// The scene inspector's panel: the objects of the active scene as a tree of pooled rows. The framework never makes
/// one; a game clones the template "DevTools/SceneInspectorPanel". Main thread only.
///
/// The static functions work for the panel that started last. Those that make something throw `InvalidOperationError`
/// once it has gone.
class ZSceneHierarchy : public Component {
 public:
  /// The panel gives its object this name, and no object of this name gets a row.
  static constexpr std::string_view SceneInspectorName = "SceneInspectorPanel";

  Handle<Button> btnClose;
  Handle<SceneObject> nodeTemplate;
  Handle<SceneObject> GoInspectorTemplate;
  /// All rows are its children, the pooled ones inactive.
  Handle<Transform> treeContent;

  /// An active row, from the pool or new.
  static Handle<SceneObject> GetTreeNode();
  static void ReturnPool(Handle<SceneObject> row);
  /// Opens one more inspector window.
  static void CreateGoDetail(Handle<SceneObject> target);

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  friend class ZSceneTreeNode;

  /// A row for `target`, as the last of all.
  static Handle<ZSceneTreeNode> AppendRow(Handle<SceneObject> target, int depth);
  static void ForgetRootRow(Handle<ZSceneTreeNode> row);
  void Close();

  std::vector<Handle<ZSceneTreeNode>> root_rows_;
};

}  // namespace RQFrame
