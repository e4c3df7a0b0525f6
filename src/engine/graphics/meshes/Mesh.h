#pragma once

#include <span>

#include "engine/content/Asset.h"
#include "engine/graphics/meshes/Geometry.h"
#include "engine/math/Matrix4x4.h"

namespace Engine {

/// Geometry as an asset. Its indices are always valid: a setter that would break that throws `ArgumentError`.
class Mesh : public Asset {
 public:
  /// A mesh and where it stands in a combination.
  struct Placed {
    std::shared_ptr<Mesh> Source;
    Matrix4x4 Placement;
  };

  Mesh() = default;
  explicit Mesh(Engine::Geometry geometry) { SetGeometry(std::move(geometry)); }

  /// One new mesh out of several. Missing ones are left out.
  static std::shared_ptr<Mesh> Combine(std::span<const Placed> parts);
  /// A new mesh with the same name and geometry.
  std::shared_ptr<Mesh> Copy() const;

  const Engine::Geometry& Geometry() const { return geometry_; }
  void SetGeometry(Engine::Geometry geometry);
  const Bounds& LocalBounds() const { return bounds_; }
  /// Grows with every change.
  uint64_t Revision() const { return revision_; }

  /// The positions decide how many vertices there are; the other lists must be as long.
  std::vector<Vector3> Positions() const;
  void SetPositions(const std::vector<Vector3>& positions);
  std::vector<Vector2> Uvs() const;
  void SetUvs(const std::vector<Vector2>& uvs);
  std::vector<Vector3> Normals() const;
  void SetNormals(const std::vector<Vector3>& normals);
  std::vector<Color32> Colors() const;
  void SetColors(const std::vector<Color32>& colors);
  const std::vector<uint32_t>& Triangles() const { return geometry_.Indices; }
  void SetTriangles(std::vector<uint32_t> indices) { SetGeometry({geometry_.Vertices, std::move(indices)}); }

  int64_t MemorySize() const override;

 protected:
  void OnDestroyed() override { SetGeometry({}); }

 private:
  Engine::Geometry geometry_;
  Bounds bounds_;
  uint64_t revision_ = 0;
};

}  // namespace Engine
