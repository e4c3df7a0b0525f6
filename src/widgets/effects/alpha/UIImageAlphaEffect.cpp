/*
 * Fades through an action node of its own, which enabling ties to the object. A fade is a sequence
 * of the eased opacity change and a call to `ActionEnd`, so input is enabled only once the fade
 * has ended.
 */
#include "widgets/effects/alpha/UIImageAlphaEffect.h"

#include "actions/appearance/Fades.h"
#include "actions/callbacks/CCCallFunc.h"
#include "actions/composite/CCSequence.h"
#include "actions/ease/CurveEases.h"
#include "base/reflection/Register.h"
#include "engine/ui/graphics/Image.h"

namespace RQFrame {

RQ_CLASS(UIImageAlphaEffect, Component)
    .Field("_time", &UIImageAlphaEffect::_time)
    .Field("_from", &UIImageAlphaEffect::_from)
    .Field("_to", &UIImageAlphaEffect::_to)
    .Field("isExuteInTemplate", &UIImageAlphaEffect::isExuteInTemplate)
    .Method("StartFade", &UIImageAlphaEffect::StartFade)
    .Method("RunFadeAction", &UIImageAlphaEffect::RunFadeAction)
    .Method("Destroy", &UIImageAlphaEffect::Destroy);

void UIImageAlphaEffect::StartFade(float time, uint8_t to, uint8_t from) {
  _time = time;
  _to = to;
  _from = from;
  // Keeps `OnStarted` and later enablings from adding a second fade to this one.
  isExuteInTemplate = false;
  RunFadeAction();
}

void UIImageAlphaEffect::RunFadeAction() {
  using namespace RQAction;
  node_->RunAction(New<CCSequence>(New<CCEaseCubicIn>(New<CCFadeTo>(_time, _to)),
                                   New<CCCallFuncN>(Bind(this, &UIImageAlphaEffect::ActionEnd))));
}

void UIImageAlphaEffect::ActionEnd(const std::shared_ptr<RQAction::CCNode>&) {
  // The fade can outlast the component, so its end may come after destruction.
  if (IsDestroyed()) return;
  if (const auto image = GetComponent<Image>()) image->RaycastTarget = true;
}

void UIImageAlphaEffect::OnEnabled() {
  node_->CombineSceneObject(GetSceneObject());
  node_->SetOpacity(_from);
  // At the first enabling `has_started_` is still false, which leaves the fade to `OnStarted`.
  if (has_started_ && isExuteInTemplate) RunFadeAction();
}

void UIImageAlphaEffect::OnStarted() {
  has_started_ = true;
  if (isExuteInTemplate) RunFadeAction();
}

}  // namespace RQFrame
