/*
 * Fades by writing alpha into a list of materials that is gathered once, at the start. A countdown
 * gives the alpha per frame, and the list is destroyed at the end.
 */
#include "widgets/renderers/RenderFadeout.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {
namespace {

void SetAlpha(Material& material, float alpha) {
  const char* name = material.HasProperty("_TintColor") ? "_TintColor" : "_Color";
  Color color = material.GetColor(name);
  color.a = alpha;
  material.SetColor(name, color);
}

}  // namespace

RQ_CLASS(RenderFadeout, Component)
    .Field("fadeTime", &RenderFadeout::fadeTime)
    .Field("fadeTimeMax", &RenderFadeout::fadeTimeMax)
    .Method("Fadeout", &RenderFadeout::Fadeout);

void RenderFadeout::OnStarted() {
  for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
    if (auto material = renderer->OwnMaterial()) materials_.push_back(std::move(material));
  }
}

void RenderFadeout::OnFrame() {
  // Checked before the subtraction, so the frame that crosses zero still writes its alpha. With
  // 0.5 of 2 seconds left, alpha is 0.25.
  if (fadeTime <= 0.0f) return;
  fadeTime -= Time::Delta();
  const float alpha = InverseLerp(0.0f, fadeTimeMax, fadeTime);
  for (const auto& material : materials_) SetAlpha(*material, alpha);
}

void RenderFadeout::OnDestroyed() {
  for (const auto& material : materials_) Destroy(material);
}

}  // namespace RQFrame
