/*
 * Builds, joins, checks and measures plain triangle lists, on which meshes and primitives rest.
 */
#include "engine/graphics/meshes/Geometry.h"

#include <algorithm>

#include "engine/math/Matrix4x4.h"

namespace Engine {

Geometry Geometry::Quad(Rect area, Rect uv) {
  return {.Vertices = {{.Position = {area.x, area.y}, .Uv = {uv.x, uv.y}},
                       {.Position = {area.x, area.YMax()}, .Uv = {uv.x, uv.YMax()}},
                       {.Position = {area.XMax(), area.YMax()}, .Uv = {uv.XMax(), uv.YMax()}},
                       {.Position = {area.XMax(), area.y}, .Uv = {uv.XMax(), uv.y}}},
          .Indices = {0, 1, 2, 2, 3, 0}};
}

void Geometry::Append(const Geometry& other, const Matrix4x4& placement) {
  const auto first_vertex = static_cast<uint32_t>(Vertices.size());
  // The inverse transpose keeps normals at right angles to their surfaces when the placement
  // scales the axes unequally.
  const Matrix4x4 normal_placement = placement.Inverse().Transposed();
  for (Vertex vertex : other.Vertices) {
    vertex.Position = placement.MultiplyPoint(vertex.Position);
    vertex.Normal = normal_placement.MultiplyVector(vertex.Normal).Normalized();
    Vertices.push_back(vertex);
  }

  const auto first_index = std::ssize(Indices);
  // Indices of `other` count from its own first vertex: appended to 4 vertices, its index 2
  // becomes 6.
  for (const uint32_t index : other.Indices) Indices.push_back(first_vertex + index);
  if (placement.Determinant() >= 0) return;
  // A mirror would turn the triangles inside out.
  for (auto index = first_index; index + 2 < std::ssize(Indices); index += 3) {
    // (4, 5, 6) becomes (6, 5, 4), which reverses the winding; triangles before `first_index` are
    // left alone.
    std::swap(Indices[index], Indices[index + 2]);
  }
}

// Geometry without indices is valid.
bool Geometry::IsValid() const {
  return Indices.size() % 3 == 0 &&
         std::ranges::all_of(Indices, [&](uint32_t index) { return index < Vertices.size(); });
}

Bounds Geometry::MeasureBounds() const {
  if (Vertices.empty()) return {};
  // Starting from a vertex and not from zero keeps the origin from stretching the bounds.
  Vector3 min = Vertices.front().Position;
  Vector3 max = min;
  for (const Vertex& vertex : Vertices) {
    min = Vector3::Min(min, vertex.Position);
    max = Vector3::Max(max, vertex.Position);
  }
  return Bounds::FromMinMax(min, max);
}

}  // namespace Engine
