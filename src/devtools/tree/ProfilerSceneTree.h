#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class ProfilerTreeNode;

/// Lists the objects of the active scene as rows that expand, inside a `ProfilerScenePanel`. All rows are siblings in
/// the scroll view's content. Main thread only.
class ProfilerSceneTree : public Component {
 public:
  /// Gives rows their tool items.
  class ITreeNodeItemProvider {
   public:
    virtual ~ITreeNodeItemProvider() = default;

    /// Appends new objects to `result`, which the row then takes over. `node` has not been given its target yet.
    virtual void providerNodeItems(Handle<ProfilerTreeNode> node, Handle<SceneObject> nodeObj,
                                   std::vector<Handle<SceneObject>>& result) = 0;
  };

  Handle<ProfilerTreeNode> nodeTemplate;
  Handle<ScrollView> scrollRect;

  /// For all rows made from now on. A provider is kept for good; a component falls silent when it is destroyed.
  static void addNodeItemProvider(std::shared_ptr<ITreeNodeItemProvider> provider);

  /// Replaces all rows by one for each root of the active scene.
  void resetRootList();
  /// A new row directly after `parent`, or the last one when that is null.
  Handle<ProfilerTreeNode> addNode(Handle<ProfilerTreeNode> parent, Handle<Transform> target);
  /// The row goes at the end of the frame, and its child rows with it.
  void removeNode(Handle<ProfilerTreeNode> node);

 protected:
  void OnStarted() override;

 private:
  std::vector<Handle<ProfilerTreeNode>> root_rows_;
};

}  // namespace RQFrame
