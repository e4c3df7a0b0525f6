#include "devtools/profilers/CanvasTesterImage.h"

#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

constexpr int kBlinkSteps = 5;

}  // namespace

RQ_CLASS(CanvasTesterImage, Image);

void CanvasTesterImage::startTipsAnim() { blink_step_ = std::max(blink_step_, 1); }

void CanvasTesterImage::OnAttached() {
  const bool had_renderer = bool(GetComponent<CanvasRenderer>());
  Image::OnAttached();
  if (!had_renderer) added_renderer_ = GetCanvasRenderer();
}

void CanvasTesterImage::OnCreated() {
  SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  RaycastTarget = false;
}

void CanvasTesterImage::OnFrame() {
  if (blink_step_ == 0) return;
  ShowAlpha(blink_step_ % 2 == 1 ? 1.0f : 0.0f);
  if (++blink_step_ <= kBlinkSteps) return;
  blink_step_ = 0;
  GiveAlphaBack();
}

void CanvasTesterImage::OnDestroyed() {
  GiveAlphaBack();
  // The game may have taken the group over since, as it does to hide a stage, which must not come to light.
  if (added_group_ && added_group_->Alpha() == 1.0f) Engine::DestroyNow(added_group_);
  Engine::DestroyNow(added_renderer_);
}

Handle<CanvasGroup> CanvasTesterImage::RequireGroup() {
  const auto group = GetComponent<CanvasGroup>();
  return group ? group : added_group_ = GetSceneObject()->AddComponent<CanvasGroup>();
}

// What moves often fades as well, so an alpha that the game sets during the blink becomes the one to give back.
void CanvasTesterImage::ShowAlpha(float alpha) {
  GiveAlphaBack();
  const auto group = RequireGroup();
  borrowed_ = {.Group = group, .OwnAlpha = group->Alpha(), .ShownAlpha = alpha};
  group->SetAlpha(alpha);
}

void CanvasTesterImage::GiveAlphaBack() {
  if (!borrowed_) return;
  const auto [group, own_alpha, shown_alpha] = *std::exchange(borrowed_, std::nullopt);
  if (group && group->Alpha() == shown_alpha) group->SetAlpha(own_alpha);
}

}  // namespace RQFrame
