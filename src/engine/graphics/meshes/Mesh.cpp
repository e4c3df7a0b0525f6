/*
 * Wraps a `Geometry` as an asset and shows each part of its vertices as a list of its own. Readers
 * gather one member from every vertex; setters write one into a copy of the geometry. Each setter
 * ends in `SetGeometry`, the one place that validates, measures the bounds and raises the
 * revision. An empty mesh needs its positions first, since the other lists must match their
 * number.
 */
#include "engine/graphics/meshes/Mesh.h"

#include "base/reflection/Register.h"

namespace Engine {
namespace {

template <class T>
std::vector<T> Gather(const Geometry& geometry, T Vertex::* channel) {
  std::vector<T> values;
  values.reserve(geometry.Vertices.size());
  for (const Vertex& vertex : geometry.Vertices) values.push_back(vertex.*channel);
  return values;
}

// Works on its own copy, so a list of the wrong length throws before the mesh has changed.
template <class T>
Geometry With(Geometry geometry, T Vertex::* channel, const std::vector<T>& values) {
  if (values.size() != geometry.Vertices.size()) throw ArgumentError("a mesh needs one value for each position");
  for (size_t index = 0; index < values.size(); ++index) geometry.Vertices[index].*channel = values[index];
  return geometry;
}

}  // namespace

RQ_CLASS(Mesh, Asset)
    .Property("Positions", &Mesh::Positions, &Mesh::SetPositions)
    .Property("Uvs", &Mesh::Uvs, &Mesh::SetUvs)
    .Property("Normals", &Mesh::Normals, &Mesh::SetNormals)
    .Property("Colors", &Mesh::Colors, &Mesh::SetColors)
    .Property("Triangles", &Mesh::Triangles, &Mesh::SetTriangles)
    .Property("LocalBounds", &Mesh::LocalBounds);

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Placed> parts) {
  Engine::Geometry combined;
  for (const Placed& part : parts) {
    if (IsAlive(part.Source)) combined.Append(part.Source->geometry_, part.Placement);
  }
  return New<Mesh>(std::move(combined));
}

std::shared_ptr<Mesh> Mesh::Copy() const {
  // The constructor counts afresh: the copy of a mesh at revision 7 starts at 1.
  auto copy = New<Mesh>(geometry_);
  copy->SetName(Name());
  return copy;
}

void Mesh::SetGeometry(Engine::Geometry geometry) {
  // Checked before anything is assigned, so the mesh keeps its old state when this throws.
  if (!geometry.IsValid()) throw ArgumentError("a mesh needs three indices for each triangle, each naming a vertex");
  geometry_ = std::move(geometry);
  bounds_ = geometry_.MeasureBounds();
  ++revision_;
}

void Mesh::SetPositions(const std::vector<Vector3>& positions) {
  Engine::Geometry resized = geometry_;
  // New vertices start white with a normal of `Vector3::Back()`. Cutting a quad to 3 positions
  // throws, since its triangles still name vertex 3; the triangles have to be changed first.
  resized.Vertices.resize(positions.size());
  SetGeometry(With(std::move(resized), &Vertex::Position, positions));
}

std::vector<Vector3> Mesh::Positions() const { return Gather(geometry_, &Vertex::Position); }
std::vector<Vector2> Mesh::Uvs() const { return Gather(geometry_, &Vertex::Uv); }
std::vector<Vector3> Mesh::Normals() const { return Gather(geometry_, &Vertex::Normal); }
std::vector<Color32> Mesh::Colors() const { return Gather(geometry_, &Vertex::Color); }

void Mesh::SetUvs(const std::vector<Vector2>& uvs) { SetGeometry(With(geometry_, &Vertex::Uv, uvs)); }
void Mesh::SetNormals(const std::vector<Vector3>& normals) { SetGeometry(With(geometry_, &Vertex::Normal, normals)); }
void Mesh::SetColors(const std::vector<Color32>& colors) { SetGeometry(With(geometry_, &Vertex::Color, colors)); }

int64_t Mesh::MemorySize() const {
  // Counts the elements in use, not spare capacity: six indices add 24 bytes.
  return static_cast<int64_t>(std::span(geometry_.Vertices).size_bytes() + std::span(geometry_.Indices).size_bytes());
}

}  // namespace Engine
