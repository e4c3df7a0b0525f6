/*
 * Keeps a process-wide table from scene objects to their action nodes, and ties each node's life
 * to its object. `GetNode` fills the table and registers the clean-up; on destruction the entry is
 * dropped first and the node retired after.
 */
#include "actions/GObjectUtils.h"

#include "base/ProcessWide.h"
#include "base/containers/OrderedMap.h"
#include "engine/scene/Scene.h"
#include "foundation/scene/DestroyListener.h"

using namespace RQAction;

namespace {

using NodeTable = OrderedMap<Handle<SceneObject>, std::shared_ptr<CCNode>>;

NodeTable& Nodes() { return ProcessWide<NodeTable>(); }

void Retire(CCNode& node) {
  node.Cleanup();
  node.CombineSceneObject(nullptr);
}

}  // namespace

std::shared_ptr<CCNode> GObjectUtils::GetNode(Handle<SceneObject> object) {
  // A known node is returned even while its object is being destroyed; only making a new one is
  // refused.
  if (auto known = GetNodeNoCreate(object)) return known;
  if (!object || object->IsBeingDestroyed()) return nullptr;

  auto node = New<CCNode>();
  node->CombineSceneObject(object);
  Nodes()[object] = node;
  // The callback holds the node itself, so the node is still retired after `ClearObj` has dropped
  // its entry.
  OnDestroy(object, [node] { Retire(*node); });
  return node;
}

std::shared_ptr<CCNode> GObjectUtils::GetNodeNoCreate(Handle<SceneObject> object) {
  const auto found = Nodes().find(object);
  return found == Nodes().end() ? nullptr : found->second;
}

void GObjectUtils::ClearObj(Handle<SceneObject> object) { Nodes().erase(object); }

void GObjectUtils::OnDestroy(Handle<SceneObject> object, Action callback) {
  if (!object) return;
  DestroyListener::ListenerDestroy(object, [object, callback = std::move(callback)] {
    ClearObj(object);
    if (callback) callback();
  });
}

void GObjectUtils::CleanupAllNodes() {
  // The table is emptied before the first node is retired, so clean-up that touches the table
  // cannot disturb this loop.
  for (const auto& [object, node] : std::exchange(Nodes(), {})) Retire(*node);
}
