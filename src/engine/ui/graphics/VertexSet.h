#pragma once

#include <span>
#include <vector>

#include "engine/graphics/meshes/Geometry.h"

namespace Engine {

/// The mesh of a graphic while it is being filled and changed by effects. A bad index is an `OutOfRangeError`.
class VertexSet {
 public:
  void Clear();

  int VertexCount() const { return static_cast<int>(mesh_.Vertices.size()); }
  const Vertex& GetVertex(int index) const { return mesh_.Vertices[Checked(index)]; }
  void SetVertex(int index, const Vertex& vertex) { mesh_.Vertices[Checked(index)] = vertex; }
  std::span<Vertex> Vertices() { return mesh_.Vertices; }

  void AddVertex(const Vertex& vertex) { mesh_.Vertices.push_back(vertex); }
  /// Of vertices that have been added.
  void AddTriangle(int first, int second, int third);
  /// Four corners, clockwise, as the triangles 0-1-2 and 2-3-0.
  void AddQuad(std::span<const Vertex, 4> corners);
  /// The same for each four vertices.
  void AddQuads(std::span<const Vertex> corners);
  /// Bottom left, top left, top right, bottom right.
  void AddQuad(Rect area, Color32 color, Rect uv = {0, 0, 1, 1});

  /// Three vertices for each triangle, none shared.
  std::vector<Vertex> TriangleStream() const;
  /// Replaces the mesh. `ArgumentError` unless the vertices make whole triangles.
  void SetTriangleStream(std::span<const Vertex> stream);

  const Geometry& GetMesh() const { return mesh_; }

 private:
  uint32_t Checked(int index) const;

  Geometry mesh_;
};

}  // namespace Engine
