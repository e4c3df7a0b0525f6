#pragma once

#include "actions/nodes/CCNode.h"

/// Keeps one node for each scene object that asks, until the object is destroyed. Main thread only.
struct GObjectUtils {
  /// The object's node, made and bound on first use. When the object is destroyed the node is cleaned up and unbound.
  /// None is made for an object that is null, destroyed or on its way there.
  static std::shared_ptr<RQAction::CCNode> GetNode(Engine::Handle<Engine::SceneObject> object);
  static std::shared_ptr<RQAction::CCNode> GetNodeNoCreate(Engine::Handle<Engine::SceneObject> object);

  /// Forgets the object's node. What it has running goes on until the object is destroyed.
  static void ClearObj(Engine::Handle<Engine::SceneObject> object);
  /// When the object is destroyed, forgets its node and then calls `callback`, which may be null.
  static void OnDestroy(Engine::Handle<Engine::SceneObject> object, Engine::Action callback);
  /// Cleans up, unbinds and forgets every node.
  static void CleanupAllNodes();
};
