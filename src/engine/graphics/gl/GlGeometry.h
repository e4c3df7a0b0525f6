#pragma once

#include "engine/graphics/gl/GlObject.h"
#include "engine/graphics/meshes/Mesh.h"

namespace Engine {

/// Triangles on the device.
class GlGeometry {
 public:
  GlGeometry();

  /// Takes the mesh's geometry, unless it has that already.
  void Keep(const Mesh& mesh);
  /// Takes geometry for a single use.
  void Stream(const Geometry& geometry);
  void Draw() const;

 private:
  void Upload(const Geometry& geometry, unsigned usage);

  GlObject layout_;
  GlObject vertices_;
  GlObject indices_;
  int index_count_ = 0;
  uint64_t revision_ = 0;
};

}  // namespace Engine
