/*
 * Decides whether open pop-ups should hide the stage, and applies a change to the panels' root and
 * the stage's scene. Calls from the pop-up stack and changes of a mark lead to SetStatus, which
 * acts only when the state differs from the last one it set.
 */
#include "stage/covering/StageHideHelper.h"

#include "stage/BaseStage.h"

namespace RQFrame {
namespace {

bool HidesStage(const std::shared_ptr<PopLayout>& popup, bool is_blur_on) {
  return popup && ((is_blur_on && popup->IsBlurBackGround) || popup->isManualHideStage);
}

}  // namespace

void StageHideHelper::CheckHide(const std::shared_ptr<PopLayout>& pop, bool isOpenBlur) {
  if (HidesStage(pop, isOpenBlur)) SetStatus(true);
}

void StageHideHelper::CheckShow(const std::shared_ptr<PopLayout>& pop, bool isOpenBlur) {
  // Another open pop-up may still hide the stage, so the whole list is asked instead of showing
  // the stage outright.
  if (HidesStage(pop, isOpenBlur)) CheckAuto();
}

void StageHideHelper::Mark(const std::shared_ptr<PopLayout>& popup, bool hides_stage) {
  // The exchange stores the new mark and returns the old one, so repeating a mark causes no
  // further check.
  if (popup && std::exchange(popup->isManualHideStage, hides_stage) != hides_stage) CheckAuto();
}

bool StageHideHelper::GetHideStatus() const {
  const auto stack = stage_ ? stage_->PopMgr : nullptr;
  const auto hides = [&](const auto& popup) { return HidesStage(popup, stack->isOpenBlur); };
  return stack && std::ranges::any_of(stack->popPanelList, hides);
}

void StageHideHelper::SetStatus(bool isHide) {
  if (std::exchange(is_hidden_, isHide) != isHide) isHide ? Hide() : Show();
}

void StageHideHelper::Hide() { ApplyToPanelsAndScene(&BaseStage::HideByCanvasGroup); }

void StageHideHelper::Show() { ApplyToPanelsAndScene(&BaseStage::ShowByCanvasGroup); }

void StageHideHelper::ApplyToPanelsAndScene(void (*apply)(Handle<SceneObject>)) {
  if (!stage_) return;
  for (const auto& node : {stage_->PanelMgr ? stage_->PanelMgr->UIRoot : nullptr, stage_->StageScene}) {
    if (node) apply(node->GetSceneObject());
  }
}

}  // namespace RQFrame
