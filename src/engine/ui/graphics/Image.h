#pragma once

#include "engine/graphics/textures/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

enum class ImageType {
  /// One quad: bottom left, top left, top right, bottom right.
  Simple,
  /// The sprite's border keeps its size, and the rest stretches.
  Sliced,
  /// The sprite's border keeps its size, and the rest repeats.
  Tiled,
};

/// Shows a sprite, or a plain rectangle without one.
class Image : public Graphic, public ILayoutElement {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { Change(sprite_, sprite, &Graphic::SetAllDirty); }
  /// Shown in place of the sprite while it is set, as by a pressed button.
  const std::shared_ptr<Sprite>& OverrideSprite() const { return override_sprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { Change(override_sprite_, sprite, &Graphic::SetAllDirty); }
  /// The override sprite, else the sprite; null when neither is alive.
  std::shared_ptr<Sprite> DisplayedSprite() const;

  ImageType GetType() const { return type_; }
  void SetType(ImageType type) { Change(type_, type, &Graphic::SetAllDirty); }

  /// Gives the rectangle the sprite's own size; nothing without a sprite.
  void SetNativeSize();

  std::shared_ptr<Texture> MainTexture() const override;
  LayoutSizes MeasureLayout(int axis) override;

 protected:
  void FillMesh(VertexSet& mesh) override;

 private:
  /// Units of the canvas for each pixel of a sprite.
  float UnitsPerPixel(const Sprite& sprite) const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> override_sprite_;
  ImageType type_ = ImageType::Simple;
};

}  // namespace Engine
