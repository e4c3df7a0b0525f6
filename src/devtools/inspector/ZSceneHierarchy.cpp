#include "devtools/inspector/ZSceneHierarchy.h"

#include <deque>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "devtools/inspector/PlaceAtOrigin.h"
#include "devtools/inspector/ZGoInspector.h"
#include "devtools/inspector/ZSceneTreeNode.h"

namespace RQFrame {
namespace {

struct Current {
  Handle<ZSceneHierarchy> Panel;
  std::deque<Handle<SceneObject>> Pool;
};

ZSceneHierarchy& RequirePanel() {
  const auto panel = ProcessWide<Current>().Panel;
  if (!panel) throw InvalidOperationError("no scene inspector is open");
  return *panel;
}

/// Null when the pool holds no live row.
Handle<SceneObject> TakeFromPool() {
  Handle<SceneObject> row;
  for (auto& pool = ProcessWide<Current>().Pool; !row && !pool.empty(); pool.pop_front()) row = pool.front();
  return row;
}

}  // namespace

RQ_CLASS(ZSceneHierarchy, Component)
    .Field("btnClose", &ZSceneHierarchy::btnClose)
    .Field("nodeTemplate", &ZSceneHierarchy::nodeTemplate)
    .Field("GoInspectorTemplate", &ZSceneHierarchy::GoInspectorTemplate)
    .Field("treeContent", &ZSceneHierarchy::treeContent);

Handle<SceneObject> ZSceneHierarchy::GetTreeNode() {
  auto row = TakeFromPool();
  if (!row) row = Instantiate(RequirePanel().nodeTemplate);
  row->SetActive(true);
  return row;
}

void ZSceneHierarchy::ReturnPool(Handle<SceneObject> row) {
  row->SetActive(false);
  ProcessWide<Current>().Pool.push_back(row);
}

void ZSceneHierarchy::CreateGoDetail(Handle<SceneObject> target) {
  const ZSceneHierarchy& panel = RequirePanel();
  CloneAtOrigin(panel.GoInspectorTemplate, panel.GetTransform())->GetComponent<ZGoInspector>()->SetData(target);
}

void ZSceneHierarchy::OnStarted() {
  btnClose->Clicked += Bind(this, &ZSceneHierarchy::Close);
  SetName(std::string(SceneInspectorName));
  Scene::KeepAcrossLoads(GetSceneObject());
  ProcessWide<Current>().Panel = this;

  for (const auto& root : Scene::Active()->Roots()) {
    if (root->Name() != SceneInspectorName) root_rows_.push_back(AppendRow(root, 0));
  }
}

void ZSceneHierarchy::OnDestroyed() {
  if (Current& current = ProcessWide<Current>(); current.Panel == this) current = {};
}

Handle<ZSceneTreeNode> ZSceneHierarchy::AppendRow(Handle<SceneObject> target, int depth) {
  const auto row = GetTreeNode()->GetComponent<ZSceneTreeNode>();
  row->SetData(target, depth);
  row->SetParent(RequirePanel().treeContent, ZSceneTreeNode::kAppend);
  return row;
}

void ZSceneHierarchy::ForgetRootRow(Handle<ZSceneTreeNode> row) {
  if (const auto panel = ProcessWide<Current>().Panel) std::erase(panel->root_rows_, row);
}

void ZSceneHierarchy::Close() {
  for (const auto& row : std::exchange(root_rows_, {})) {
    if (row) ReturnPool(row->GetSceneObject());
  }
  Destroy(GetSceneObject());
}

}  // namespace RQFrame
