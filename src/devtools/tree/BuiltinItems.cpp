/*
 * Filters the template tools by what suits the target, clones those and tells each clone its row
 * before handing over its object.
 */
#include "devtools/tree/BuiltinItems.h"

#include "base/reflection/Register.h"
#include "engine/content/Instantiate.h"

namespace RQFrame {

RQ_CLASS(BuiltinItems, Component, ProfilerSceneTree::ITreeNodeItemProvider);

void BuiltinItems::providerNodeItems(Handle<ProfilerTreeNode> node, Handle<SceneObject> nodeObj,
                                     std::vector<Handle<SceneObject>>& result) {
  // Searched once, inactive templates included; an empty find is remembered as well.
  if (!templates_) templates_ = GetComponentsInChildren<NodeItemBase>(Inactive::Include);
  for (const auto& original : *templates_) {
    if (!original->checkEnable(nodeObj)) continue;
    const auto item = Instantiate(original);
    item->initHierarchyNode(node);
    result.push_back(item->GetSceneObject());
  }
}

}  // namespace RQFrame
