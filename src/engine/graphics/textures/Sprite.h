#pragma once

#include "engine/graphics/meshes/Geometry.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// How a sprite is cut from its texture. Lengths are pixels, from the bottom left.
struct SpriteCut {
  /// Of size zero for the whole texture.
  Rect Area;
  /// The sprite's origin, in 0..1 of the area.
  Vector2 Pivot{0.5f, 0.5f};
  /// Left, bottom, right and top: the edges that keep their size in a sliced image.
  Vector4 Border;
  float PixelsPerUnit = 100.0f;
  /// A tight mesh in place of the rectangle: points within the area, and three indices for each triangle.
  std::vector<Vector2> Vertices;
  std::vector<uint32_t> Triangles;
};

/// A part of a texture, for an image or a sprite renderer to show. It never changes.
class Sprite : public Asset {
 public:
  /// Throws `ArgumentError` without a texture, and for a cut that does not fit it.
  explicit Sprite(std::shared_ptr<Texture2D> texture, SpriteCut cut = {});

  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  Rect Area() const { return cut_.Area; }
  Vector2 Pivot() const { return cut_.Pivot; }
  Vector4 Border() const { return cut_.Border; }
  float PixelsPerUnit() const { return cut_.PixelsPerUnit; }

  /// The area in texture coordinates, with and without the border.
  Rect OuterUv() const { return outer_uv_; }
  Rect InnerUv() const;

  /// The area in world units, with the pivot at the origin.
  Bounds LocalBounds() const;
  /// The tight mesh or else the rectangle, in the same space.
  const Engine::Geometry& Geometry() const { return geometry_; }

 private:
  /// From pixels within the area.
  Vector2 ToLocal(Vector2 point) const;
  Vector2 ToUv(Vector2 point) const;

  std::shared_ptr<Texture2D> texture_;
  SpriteCut cut_;
  Rect outer_uv_;
  Engine::Geometry geometry_;
};

}  // namespace Engine
