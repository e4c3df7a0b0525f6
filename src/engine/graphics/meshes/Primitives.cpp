/*
 * Generates the unit quad, cube and sphere, centred on the origin, and offers each as a mesh asset
 * through `SharedAsset`.
 */
#include "engine/graphics/meshes/Primitives.h"

#include "engine/content/AssetKind.h"
#include "engine/graphics/SharedAsset.h"

namespace Engine {
namespace {

Geometry UnitQuad() { return Geometry::Quad({-0.5f, -0.5f, 1, 1}); }

Geometry UnitCube() {
  Geometry cube;
  for (const Vector3 turn : {Vector3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
    // The quad is first moved out to z = -0.5, then turned about the origin to its side. Six sides
    // give 24 vertices, so that each face has its own normals.
    cube.Append(UnitQuad(), Matrix4x4::Rotate(Quaternion::Euler(turn)) * Matrix4x4::Translate({0, 0, -0.5f}));
  }
  // Turning leaves rounding errors, which would open cracks along the edges.
  for (Vertex& vertex : cube.Vertices) {
    for (int axis = 0; axis < 3; ++axis) {
      // No corner has a coordinate near zero, so the sign is enough: 0.49999997 becomes 0.5.
      vertex.Position[axis] = 0.5f * Sign(vertex.Position[axis]);
      vertex.Normal[axis] = RoundHalfToEven(vertex.Normal[axis]);
    }
  }
  return cube;
}

Geometry UnitSphere() {
  constexpr uint32_t kRings = 16;
  constexpr uint32_t kSegments = 32;

  Geometry sphere;
  for (uint32_t ring = 0; ring <= kRings; ++ring) {
    // The last segment repeats the positions of the first with u = 1 instead of 0, so the texture
    // can wrap without running backwards.
    for (uint32_t segment = 0; segment <= kSegments; ++segment) {
      const Vector2 uv{static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings};
      const Vector3 normal = Quaternion::Euler(90 - 180 * uv.y, -360 * uv.x, 0) * Vector3::Forward();
      sphere.Vertices.push_back({.Position = normal * 0.5f, .Uv = uv, .Normal = normal});
      // The last ring and the last segment only close the grid and start no cells.
      if (ring == kRings || segment == kSegments) continue;
      const uint32_t here = ring * (kSegments + 1) + segment;
      // A ring holds 33 vertices: ring 1, segment 2 is vertex 35, with 68 above it.
      const uint32_t above = here + kSegments + 1;
      sphere.Indices.insert(sphere.Indices.end(), {here, above, above + 1, above + 1, here + 1, here});
    }
  }
  return sphere;
}

}  // namespace

RQ_ENGINE_ASSET("Quad", Primitives::Quad);
RQ_ENGINE_ASSET("Cube", Primitives::Cube);
RQ_ENGINE_ASSET("Sphere", Primitives::Sphere);

std::shared_ptr<Mesh> Primitives::Quad() {
  return SharedAsset("Quad", [] { return New<Mesh>(UnitQuad()); });
}

std::shared_ptr<Mesh> Primitives::Cube() {
  return SharedAsset("Cube", [] { return New<Mesh>(UnitCube()); });
}

std::shared_ptr<Mesh> Primitives::Sphere() {
  return SharedAsset("Sphere", [] { return New<Mesh>(UnitSphere()); });
}

}  // namespace Engine
