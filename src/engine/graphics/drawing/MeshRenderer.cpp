#include "engine/graphics/drawing/MeshRenderer.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(MeshRenderer, Renderer);

std::optional<DrawCall> MeshRenderer::Shape() const {
  const Mesh* mesh = HeldMesh();
  if (!mesh) return std::nullopt;
  return DrawCall{.Geometry = &mesh->Geometry(), .Mesh = mesh};
}

Bounds MeshRenderer::LocalBounds() const {
  const Mesh* mesh = HeldMesh();
  return mesh ? mesh->LocalBounds() : Bounds();
}

const Mesh* MeshRenderer::HeldMesh() const {
  const auto holder = GetComponent<MeshHolder>();
  return holder && IsAlive(holder->SharedMesh) ? holder->SharedMesh.get() : nullptr;
}

}  // namespace Engine
