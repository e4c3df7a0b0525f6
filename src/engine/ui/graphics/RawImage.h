#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Shows any texture, a render texture too, on one quad.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { Change(texture_, texture, &Graphic::SetMaterialDirty); }
  /// The part of the texture that is shown, in 0..1.
  Rect UvRect() const { return uv_rect_; }
  void SetUvRect(Rect uv) { Change(uv_rect_, uv, &Graphic::SetVerticesDirty); }

  /// Gives the rectangle one unit for each pixel shown; nothing without a texture.
  void SetNativeSize();

  std::shared_ptr<Texture> MainTexture() const override { return texture_; }

 protected:
  void FillMesh(VertexSet& mesh) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uv_rect_{0, 0, 1, 1};
};

}  // namespace Engine
