/*
 * Registers the holder and gives out a mesh of its own on demand.
 */
#include "engine/graphics/meshes/MeshHolder.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(MeshHolder, Component).Field("SharedMesh", &MeshHolder::SharedMesh);

std::shared_ptr<Mesh> MeshHolder::OwnMesh() {
  // Assigning another mesh to `SharedMesh` breaks the match with `own_`, so the next call copies
  // again.
  if (!own_ || own_ != SharedMesh.get()) {
    SharedMesh = IsAlive(SharedMesh) ? SharedMesh->Copy() : New<Mesh>();
    own_ = SharedMesh;
  }
  return SharedMesh;
}

}  // namespace Engine
