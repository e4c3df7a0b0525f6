#pragma once

#include "engine/graphics/meshes/Mesh.h"

namespace Engine {

/// The engine's own meshes, shared by everyone: one unit across, around the origin. Content names them "@engine/Quad",
/// "@engine/Cube" and "@engine/Sphere".
struct Primitives {
  /// Faces -z.
  static std::shared_ptr<Mesh> Quad();
  /// Each face shows the whole texture.
  static std::shared_ptr<Mesh> Cube();
  static std::shared_ptr<Mesh> Sphere();
};

}  // namespace Engine
