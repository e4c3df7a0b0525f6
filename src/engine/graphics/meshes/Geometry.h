#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {

/// A corner of a triangle, as the graphics device takes it.
struct Vertex {
  Vector3 Position;
  Color32 Color{255, 255, 255, 255};
  /// (0, 0) is the texture's bottom left corner.
  Vector2 Uv;
  Vector3 Normal = Vector3::Back();

  bool operator==(const Vertex&) const = default;
};

/// Triangles: three indices each, clockwise when seen from the front.
struct Geometry {
  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;

  /// A rectangle at z = 0 that faces -z: bottom left, top left, top right, bottom right.
  static Geometry Quad(Rect area, Rect uv = {0, 0, 1, 1});

  /// Adds the triangles of `other`, moved by `placement`.
  void Append(const Geometry& other, const Matrix4x4& placement);

  /// Whether the indices make whole triangles and each names a vertex.
  bool IsValid() const;
  Bounds MeasureBounds() const;

  bool operator==(const Geometry&) const = default;
};

}  // namespace Engine
