#include "engine/ui/graphics/Image.h"

#include "base/reflection/Register.h"

namespace Engine {
namespace {

/// Tiles grow when more than this many would lie along one axis.
constexpr float kMostTiles = 128.0f;

/// A stretch of the rectangle along one axis, and the part of the texture that it shows.
struct Strip {
  float From, To;
  float UvFrom, UvTo;
};

Vector2 BorderAlong(const Sprite& sprite, int axis) {
  const Vector4 border = sprite.Border();
  return axis == 0 ? Vector2{border.x, border.z} : Vector2{border.y, border.w};
}

void AddTiles(Strip middle, float tile, std::vector<Strip>& strips) {
  tile = std::max(tile, (middle.To - middle.From) / kMostTiles);
  const int count = CeilToInt((middle.To - middle.From) / tile);
  for (int index = 0; index < count; ++index) {
    const float from = middle.From + static_cast<float>(index) * tile;
    const float to = std::min(from + tile, middle.To);
    strips.push_back({from, to, middle.UvFrom, Lerp(middle.UvFrom, middle.UvTo, (to - from) / tile)});
  }
}

std::vector<Strip> CutAlong(int axis, Rect rect, const Sprite& sprite, float units_per_pixel, bool is_tiled) {
  Vector2 border = BorderAlong(sprite, axis) * units_per_pixel;
  const float tile = sprite.Area().Size()[axis] * units_per_pixel - border.x - border.y;
  if (border.x + border.y > rect.Size()[axis]) border *= rect.Size()[axis] / (border.x + border.y);

  const Rect outer = sprite.OuterUv();
  const Rect inner = sprite.InnerUv();
  const Strip middle{rect.Min()[axis] + border.x, rect.Max()[axis] - border.y, inner.Min()[axis], inner.Max()[axis]};
  std::vector<Strip> strips{{rect.Min()[axis], middle.From, outer.Min()[axis], middle.UvFrom}};
  is_tiled&& tile > 0.0f ? AddTiles(middle, tile, strips) : strips.push_back(middle);
  strips.push_back({middle.To, rect.Max()[axis], middle.UvTo, outer.Max()[axis]});
  std::erase_if(strips, [](const Strip& strip) { return !(strip.To > strip.From); });
  return strips;
}

}  // namespace

RQ_ENUM(ImageType, Simple, Sliced, Tiled);

RQ_CLASS(Image, Graphic)
    .Property("Sprite", &Image::GetSprite, &Image::SetSprite)
    .Property("Type", &Image::GetType, &Image::SetType)
    .Property("OverrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite)
    .Transient();

std::shared_ptr<Sprite> Image::DisplayedSprite() const {
  if (IsAlive(override_sprite_)) return override_sprite_;
  return IsAlive(sprite_) ? sprite_ : nullptr;
}

void Image::SetNativeSize() {
  if (const auto sprite = DisplayedSprite()) Resize(sprite->Area().Size() * UnitsPerPixel(*sprite));
}

std::shared_ptr<Texture> Image::MainTexture() const {
  const auto sprite = DisplayedSprite();
  return sprite ? sprite->Texture() : nullptr;
}

LayoutSizes Image::MeasureLayout(int axis) {
  const auto sprite = DisplayedSprite();
  if (!sprite) return {.Min = 0.0f, .Preferred = 0.0f};
  const Vector2 border = BorderAlong(*sprite, axis);
  const float pixels = type_ == ImageType::Simple ? sprite->Area().Size()[axis] : border.x + border.y;
  return {.Min = 0.0f, .Preferred = pixels * UnitsPerPixel(*sprite)};
}

void Image::FillMesh(VertexSet& mesh) {
  const auto sprite = DisplayedSprite();
  if (!sprite) return Graphic::FillMesh(mesh);

  const Rect rect = GetRectTransform()->GetRect();
  const Color32 color = Color32::From(GetColor());
  if (type_ == ImageType::Simple) return mesh.AddQuad(rect, color, sprite->OuterUv());

  const auto cut = [&](int axis) {
    return CutAlong(axis, rect, *sprite, UnitsPerPixel(*sprite), type_ == ImageType::Tiled);
  };
  const std::vector<Strip> rows = cut(1);
  for (const Strip& column : cut(0)) {
    for (const Strip& row : rows) {
      mesh.AddQuad(Rect::FromMinMax({column.From, row.From}, {column.To, row.To}), color,
                   Rect::FromMinMax({column.UvFrom, row.UvFrom}, {column.UvTo, row.UvTo}));
    }
  }
}

float Image::UnitsPerPixel(const Sprite& sprite) const {
  const auto canvas = GetCanvas();
  return (canvas ? canvas->ReferencePixelsPerUnit() : SpriteCut().PixelsPerUnit) / sprite.PixelsPerUnit();
}

}  // namespace Engine
