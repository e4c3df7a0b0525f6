#pragma once

#include "engine/graphics/meshes/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Holds the mesh that the `MeshRenderer` of its object draws.
class MeshHolder : public Component {
 public:
  std::shared_ptr<Mesh> SharedMesh;

  /// A mesh that can be changed without touching others: the first call puts a copy in the shared one's place.
  std::shared_ptr<Mesh> OwnMesh();

 protected:
  bool CanAttachTo(const SceneObject& object) const override { return !object.GetComponent<MeshHolder>(); }

 private:
  Handle<Mesh> own_;
};

}  // namespace Engine
