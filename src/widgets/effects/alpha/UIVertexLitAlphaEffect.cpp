/*
 * Enabling fetches the image's own material and works out the final colour; each late frame then
 * sets that colour with a growing share of its alpha.
 */
#include "widgets/effects/alpha/UIVertexLitAlphaEffect.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"
#include "engine/ui/graphics/Image.h"

namespace RQFrame {

RQ_CLASS(UIVertexLitAlphaEffect, Component)
    .Field("mainColorTo", &UIVertexLitAlphaEffect::mainColorTo)
    .Field("time", &UIVertexLitAlphaEffect::time);

void UIVertexLitAlphaEffect::OnEnabled() {
  elapsed_ = 0.0f;
  const auto image = GetComponent<Image>();
  material_ = image ? image->OwnMaterial() : nullptr;
  if (material_) final_color_ = material_->MainColor().WithAlpha(mainColorTo / 255.0f);
}

void UIVertexLitAlphaEffect::OnLateFrame() {
  if (!IsAlive(material_)) return;
  elapsed_ += Time::Delta();
  // 0.125 s of 0.5 s give 0.25. A `time` of 0 fails the comparison, so nothing is divided by it.
  const float progress = elapsed_ < time ? elapsed_ / time : 1.0f;
  material_->SetMainColor(final_color_.WithAlpha(progress * final_color_.a));
}

}  // namespace RQFrame
