/*
 * Keeps a tree as a flat list of sibling rows. `addNode` clones the row template, places the
 * clone, collects tools from the providers and passes everything to the row's `setNode`. Rows call
 * `addNode` and `removeNode` themselves to expand and fold, so only the root rows are remembered
 * here. The providers are shared by all trees of the process.
 */
#include "devtools/tree/ProfilerSceneTree.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "devtools/tree/ProfilerScenePanel.h"
#include "devtools/tree/ProfilerTreeNode.h"
#include "engine/content/Instantiate.h"

namespace RQFrame {
namespace {

struct Providers : std::vector<std::shared_ptr<ProfilerSceneTree::ITreeNodeItemProvider>> {};

std::vector<Handle<SceneObject>> MakeToolItems(Handle<ProfilerTreeNode> row, Handle<SceneObject> target) {
  std::vector<Handle<SceneObject>> items;
  // A copy, because a provider may register another.
  for (const auto& provider : Providers(ProcessWide<Providers>())) {
    const auto* component = Cast<EngineObject>(provider.get());
    // A provider that is no engine object is always asked. For a component the pointer alone is
    // not enough, since it can be destroyed in the engine while the list still holds it.
    if (!component || IsAlive(component)) provider->providerNodeItems(row, target, items);
  }
  return items;
}

}  // namespace

RQ_CLASS(ProfilerSceneTree, Component)
    .Field("nodeTemplate", &ProfilerSceneTree::nodeTemplate)
    .Field("scrollRect", &ProfilerSceneTree::scrollRect);

void ProfilerSceneTree::addNodeItemProvider(std::shared_ptr<ITreeNodeItemProvider> provider) {
  if (!provider) throw ArgumentNullError("provider");
  ProcessWide<Providers>().push_back(std::move(provider));
}

void ProfilerSceneTree::resetRootList() {
  for (const auto& row : std::exchange(root_rows_, {})) removeNode(row);
  for (const auto& root : Scene::Active()->Roots()) root_rows_.push_back(addNode(nullptr, root->GetTransform()));
}

Handle<ProfilerTreeNode> ProfilerSceneTree::addNode(Handle<ProfilerTreeNode> parent, Handle<Transform> target) {
  const auto row = Instantiate(nodeTemplate, scrollRect->Content);
  // Covers a template that is kept inactive, whose clones would otherwise stay hidden.
  row->GetSceneObject()->SetActive(true);
  // With the parent at index 4 the new row goes to 5, and a child row added there earlier moves to
  // 6.
  if (parent) row->GetTransform()->SetSiblingIndex(parent->GetTransform()->SiblingIndex() + 1);
  row->setNode(this, parent, target, MakeToolItems(row, target->GetSceneObject()));
  return row;
}

void ProfilerSceneTree::removeNode(Handle<ProfilerTreeNode> node) {
  if (node) Destroy(node->GetSceneObject());
}

void ProfilerSceneTree::OnStarted() {
  // Needs a `ProfilerScenePanel` above the tree, with its `btn_reset` set.
  GetComponentInParent<ProfilerScenePanel>()->btn_reset->Clicked += Bind(this, &ProfilerSceneTree::resetRootList);
  resetRootList();
}

}  // namespace RQFrame
