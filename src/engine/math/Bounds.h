#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/math/Ray.h"

namespace Engine {

struct Matrix4x4;

/// A box whose edges run along the axes. Its faces count as inside.
struct Bounds {
  Vector3 center;
  Vector3 size;

  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

  /// Half the size.
  constexpr Vector3 Extents() const { return size * 0.5f; }
  constexpr Vector3 Min() const { return center - Extents(); }
  constexpr Vector3 Max() const { return center + Extents(); }
  std::array<Vector3, 8> Corners() const;

  /// Grows just enough to hold the point or the box.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  /// The least box that holds this one after the transformation.
  Bounds Transformed(const Matrix4x4& matrix) const;

  bool Contains(Vector3 point) const { return Intersects({point, {}}); }
  bool Intersects(const Bounds& other) const;
  /// How far along the ray it enters the box, 0 from inside; nothing when it misses.
  std::optional<float> Raycast(Ray ray) const;

  std::string ToString() const;

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
