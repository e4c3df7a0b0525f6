#include "engine/ui/graphics/VertexSet.h"

#include <numeric>

#include "base/Errors.h"

namespace Engine {

void VertexSet::Clear() {
  mesh_.Vertices.clear();
  mesh_.Indices.clear();
}

void VertexSet::AddTriangle(int first, int second, int third) {
  mesh_.Indices.insert(mesh_.Indices.end(), {Checked(first), Checked(second), Checked(third)});
}

void VertexSet::AddQuad(std::span<const Vertex, 4> corners) {
  const auto first = static_cast<uint32_t>(VertexCount());
  mesh_.Vertices.insert(mesh_.Vertices.end(), corners.begin(), corners.end());
  mesh_.Indices.insert(mesh_.Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void VertexSet::AddQuads(std::span<const Vertex> corners) {
  for (; corners.size() >= 4; corners = corners.subspan(4)) AddQuad(corners.first<4>());
}

void VertexSet::AddQuad(Rect area, Color32 color, Rect uv) {
  AddQuad(std::array<Vertex, 4>{{{{area.x, area.y}, color, {uv.x, uv.y}},
                                 {{area.x, area.YMax()}, color, {uv.x, uv.YMax()}},
                                 {{area.XMax(), area.YMax()}, color, {uv.XMax(), uv.YMax()}},
                                 {{area.XMax(), area.y}, color, {uv.XMax(), uv.y}}}});
}

std::vector<Vertex> VertexSet::TriangleStream() const {
  std::vector<Vertex> stream;
  stream.reserve(mesh_.Indices.size());
  for (const uint32_t index : mesh_.Indices) stream.push_back(mesh_.Vertices[index]);
  return stream;
}

void VertexSet::SetTriangleStream(std::span<const Vertex> stream) {
  if (stream.size() % 3 != 0) throw ArgumentError("a triangle stream has three vertices for each triangle");
  mesh_.Vertices.assign(stream.begin(), stream.end());
  mesh_.Indices.resize(stream.size());
  std::iota(mesh_.Indices.begin(), mesh_.Indices.end(), 0u);
}

uint32_t VertexSet::Checked(int index) const {
  if (index < 0 || index >= VertexCount()) throw OutOfRangeError("there is no vertex " + std::to_string(index));
  return index;
}

}  // namespace Engine
