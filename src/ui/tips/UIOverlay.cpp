/*
 * Keeps the tips of the top canvas and loads the two text tips on demand. A getter that finds its
 * slot empty starts a load, whose callback fills the slot for a later call. The toast functions
 * build on `SimpleTips`, and `ShowCommonTips` only chooses the style and the place for
 * `ShowCommonTipsByPos`.
 */
#include "ui/tips/UIOverlay.h"

#include "assets/service/IAssetService.h"
#include "audio/RQPluginAudioPlayDelegate.h"
#include "engine/app/Screen.h"
#include "engine/content/Instantiate.h"
#include "foundation/scene/TransformExtension.h"

namespace RQFrame {
namespace {

constexpr float kMiddleToastHeight = 0.5f;
constexpr float kUpperToastHeight = 0.775f;

}  // namespace

void UIOverlay::SetTopCanvas(Handle<Canvas> canvas) {
  top_canvas_ = canvas;
  if (const auto node = canvas ? canvas->GetTransform()->Find("ImageTips") : nullptr) {
    image_tip_ = TransformExtension::GetOrAddComponent<ImageTips>(node);
    image_tip_->Init();
  }
}

Handle<ToolTip> UIOverlay::Tips() {
  if (text_tip_) return text_tip_;
  if (!Services::GetAssetService()) throw InvalidOperationError("no asset service is registered");
  LoadTip("prefab/common/tooltips.quab", "tooltips", &UIOverlay::text_tip_);
  return nullptr;
}

Handle<ToolTip> UIOverlay::SimpleTips() {
  if (toast_) return toast_;
  // Unlike `Tips`, this only gives null when there is no asset service, so showing a toast does
  // not throw for that reason.
  if (Services::GetAssetService()) LoadTip("prefab/common/simple_tips.quab", "simple_tips", &UIOverlay::toast_);
  return nullptr;
}

// `slot` names the member to fill, so one loader serves both the text tip and the toast.
void UIOverlay::LoadTip(const std::string& bundle, const std::string& name, Handle<ToolTip> UIOverlay::* slot) {
  const auto install = [this, slot](const std::shared_ptr<SceneObject>& original, const std::string&) {
    // A failed load leaves the slot empty, and the next getter call asks again.
    if (!original) return;
    const auto object = Instantiate(original, top_canvas_ ? top_canvas_->GetTransform() : nullptr);
    this->*slot = SceneObjectExtension::GetOrAddComponent<ToolTip>(object);
  };
  Services::GetAssetService()->LoadAsset<SceneObject>(bundle, name, Bind(this, install), false);
}

void UIOverlay::ShowCommonTips(const std::string& text, bool isShowMiddle, float lifetime) {
  // On a screen 1080 high the points lie at 540 and 837. The middle toast is centred on its point,
  // while the upper one stands above it.
  ShowCommonTipsByPos("<b>" + text + "</b>", isShowMiddle ? kMiddleToastHeight : kUpperToastHeight,
                      isShowMiddle ? TipsAnchor::MiddleCenter : TipsAnchor::UpperCenter, lifetime);
}

void UIOverlay::ShowCommonTipsByPos(const std::string& text, float normal_y, TipsAnchor anchor, float lifetime) {
  // Comes before the toast is looked up, so the sound plays even when the toast itself is lost.
  PlayToastSound();
  const auto toast = SimpleTips();
  if (!toast) return;
  const int middle = Screen::Width() / 2;
  const Vector3 point{static_cast<float>(middle), static_cast<float>(Screen::Height()) * normal_y, 0.0f};
  // The toast has no shift, keeps its template's size and always closes by itself.
  toast->SetTooltip(text, point, anchor, true, 0.0f, 0.0f, false, lifetime);
}

void UIOverlay::PlayToastSound() const {
  // The sound is requested for the image tip's object, so without an image tip the toast is
  // silent.
  if (!image_tip_ || !RQPluginAudioPlayDelegate::PlayWwiseBankFunc) return;
  WwisePlayBankData request;
  request.sceneObject = image_tip_->GetSceneObject();
  request.wwise_bankName = "SFX.bnk";
  request.wwise_eventName = "commonTips";
  RQPluginAudioPlayDelegate::PlayWwiseBankFunc(request);
}

void UIOverlay::HideCommonTips() {
  // Reads the field and not `SimpleTips`, which would start a load just to hide something.
  if (toast_) toast_->HideTooltip();
}

}  // namespace RQFrame
