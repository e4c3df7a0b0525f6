/*
 * Checks a cut against its texture and turns it, once, into texture coordinates and geometry.
 * Points count in pixels from the area's corner; `ToLocal` and `ToUv` map them, for the
 * constructor as for the bounds and inner coordinates, so that all of these agree.
 */
#include "engine/graphics/textures/Sprite.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(Sprite, Asset)
    .Property("Texture", &Sprite::Texture)
    .Property("Area", &Sprite::Area)
    .Property("Pivot", &Sprite::Pivot)
    .Property("Border", &Sprite::Border)
    .Property("PixelsPerUnit", &Sprite::PixelsPerUnit);

Sprite::Sprite(std::shared_ptr<Texture2D> texture, SpriteCut cut) : texture_(std::move(texture)), cut_(std::move(cut)) {
  if (!IsAlive(texture_)) throw ArgumentNullError("texture");
  const Vector2 whole = texture_->Size();
  Rect& area = cut_.Area;
  if (area.Size() == Vector2::Zero()) area = Rect::FromMinMax({}, whole);
  const bool fits = area.x >= 0 && area.y >= 0 && area.XMax() <= whole.x && area.YMax() <= whole.y;
  if (!(fits && area.width > 0 && area.height > 0)) throw ArgumentError("the sprite does not lie within its texture");
  // Written as a negation so that NaN is refused too.
  if (!(cut_.PixelsPerUnit > 0)) throw ArgumentError("a sprite's pixels per unit must be above 0");

  // Must be set before the first call of `ToUv`, which builds on it.
  outer_uv_ = {area.x / whole.x, area.y / whole.y, area.width / whole.x, area.height / whole.y};
  if (cut_.Vertices.empty()) {
    geometry_ = Engine::Geometry::Quad(Rect::FromMinMax(ToLocal({}), ToLocal(area.Size())), outer_uv_);
    return;
  }
  for (const Vector2 point : cut_.Vertices) {
    geometry_.Vertices.push_back({.Position = Vector3::FromXY(ToLocal(point)), .Uv = ToUv(point)});
  }
  geometry_.Indices = cut_.Triangles;
  if (!geometry_.IsValid()) throw ArgumentError("the sprite's triangles do not fit its vertices");
}

Rect Sprite::InnerUv() const {
  const Vector4 border = cut_.Border;
  // A 100 by 50 area with borders of 10 gives the part from (10, 10) to (90, 40).
  return Rect::FromMinMax(ToUv({border.x, border.y}), ToUv(cut_.Area.Size() - Vector2{border.z, border.w}));
}

Bounds Sprite::LocalBounds() const {
  return Bounds::FromMinMax(Vector3::FromXY(ToLocal({})), Vector3::FromXY(ToLocal(cut_.Area.Size())));
}

Vector2 Sprite::ToLocal(Vector2 point) const {
  // With a centred pivot, 100 pixels per unit and a 200 by 100 area, (0, 0) becomes (-1, -0.5).
  return (point - Vector2::Scale(cut_.Pivot, cut_.Area.Size())) / cut_.PixelsPerUnit;
}

Vector2 Sprite::ToUv(Vector2 point) const {
  return outer_uv_.Min() + Vector2::Scale({point.x / cut_.Area.width, point.y / cut_.Area.height}, outer_uv_.Size());
}

}  // namespace Engine
