#include "engine/ui/graphics/RawImage.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(RawImage, Graphic)
    .Property("Texture", &RawImage::GetTexture, &RawImage::SetTexture)
    .Property("UvRect", &RawImage::UvRect, &RawImage::SetUvRect);

void RawImage::SetNativeSize() {
  if (!IsAlive(texture_)) return;
  Resize(
      Vector2::Scale({static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())}, uv_rect_.Size()));
}

void RawImage::FillMesh(VertexSet& mesh) {
  mesh.AddQuad(GetRectTransform()->GetRect(), Color32::From(GetColor()), uv_rect_);
}

}  // namespace Engine
