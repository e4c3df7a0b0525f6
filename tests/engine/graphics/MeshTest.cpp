/*
 * Checks that combining meshes keeps each triangle facing outwards, and that a setter given an
 * unfitting list throws and leaves the mesh unchanged.
 */
#include "engine/graphics/meshes/Primitives.h"
#include "support/Near.h"

namespace Engine {
namespace {

using namespace Testing;

TEST(MeshTest, CombinedPrimitivesKeepFacingTheWayOfTheirNormals) {
  // The cube's negative x scale mirrors it, so its triangles have to be reversed to face outwards
  // again. It spans 4 - 1 to 4 + 1 along x, which gives the upper bound of 5. The entry without a
  // mesh must be skipped.
  const Mesh::Placed parts[] = {{Primitives::Cube(), Matrix4x4::TRS({4, 0, 0}, {}, {-2, 1, 1})},
                                {nullptr, {}},
                                {Primitives::Sphere(), {}},
                                {Primitives::Quad(), Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0))}};
  const auto mesh = Mesh::Combine(parts);
  EXPECT_TRUE(Near(mesh->LocalBounds().Min(), {-0.5f, -0.5f, -0.5f}));
  EXPECT_TRUE(Near(mesh->LocalBounds().Max(), {5, 0.5f, 0.5f}));

  const auto& [vertices, indices] = mesh->Geometry();
  for (size_t first = 0; first < indices.size(); first += 3) {
    const Vertex& corner = vertices[indices[first]];
    const Vector3 front = Vector3::Cross(vertices[indices[first + 1]].Position - corner.Position,
                                         vertices[indices[first + 2]].Position - corner.Position);
    // The cross product of two edges points to the front and has to agree with the normal. The
    // small margin admits rounding and triangles without area, whose product is zero.
    ASSERT_GT(Vector3::Dot(front, corner.Normal), -1e-6f) << "triangle " << first / 3;
  }
}

TEST(MeshTest, RefusesListsThatDoNotFitAndStaysAsItWas) {
  // Works on a copy, as the primitive is shared. A quad has vertices 0 to 3, so index 4, two
  // indices, one uv and three positions all fail to fit.
  const auto mesh = Primitives::Quad()->Copy();
  EXPECT_THROW(mesh->SetTriangles({0, 1, 4}), ArgumentError);
  EXPECT_THROW(mesh->SetTriangles({0, 1}), ArgumentError);
  EXPECT_THROW(mesh->SetUvs({{0, 0}}), ArgumentError);
  EXPECT_THROW(mesh->SetPositions({{}, {}, {}}), ArgumentError);
  EXPECT_TRUE(mesh->Geometry() == Primitives::Quad()->Geometry());
}

}  // namespace
}  // namespace Engine
