#pragma once

#include <optional>
#include <vector>

#include "devtools/tree/ProfilerSceneTree.h"
#include "devtools/tree/items/NodeItemBase.h"

namespace RQFrame {

/// Gives each row a clone of those tool items below its own object that suit the row's target.
class BuiltinItems : public Component, public ProfilerSceneTree::ITreeNodeItemProvider {
 public:
  void providerNodeItems(Handle<ProfilerTreeNode> node, Handle<SceneObject> nodeObj,
                         std::vector<Handle<SceneObject>>& result) override;

 private:
  std::optional<std::vector<Handle<NodeItemBase>>> templates_;
};

}  // namespace RQFrame
