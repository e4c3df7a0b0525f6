#pragma once

#include "engine/content/Instantiate.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Puts `node` under `parent`, unscaled and at its origin.
inline void PlaceAtOrigin(Transform& node, Handle<Transform> parent) {
  node.SetParent(parent, Placement::KeepWorld);
  node.SetLocalScale(Vector3::One());
  node.SetLocalPosition({});
}

/// An active clone at the origin of `parent`, or a root when that is null.
inline Handle<SceneObject> CloneAtOrigin(Handle<SceneObject> original, Handle<Transform> parent) {
  const auto clone = Instantiate(original);
  if (parent) PlaceAtOrigin(*clone->GetTransform(), parent);
  clone->SetActive(true);
  return clone;
}

}  // namespace RQFrame
