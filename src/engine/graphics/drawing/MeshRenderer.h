#pragma once

#include "engine/graphics/drawing/Renderer.h"
#include "engine/graphics/meshes/MeshHolder.h"

namespace Engine {

/// Draws the mesh of the `MeshHolder` on its object.
class MeshRenderer : public Renderer {
 public:
  std::optional<DrawCall> Shape() const override;

 protected:
  Bounds LocalBounds() const override;

 private:
  const Mesh* HeldMesh() const;
};

}  // namespace Engine
