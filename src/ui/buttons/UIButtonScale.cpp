/*
 * Answers press and release by tweening the target's scale down and back. The first frame makes
 * the tween node and installs both callbacks; a press before that does nothing. The resting scale
 * is noted at the first press and serves all later ones.
 */
#include "ui/buttons/UIButtonScale.h"

#include "actions/ease/CurveEases.h"
#include "actions/nodes/CCNode.h"
#include "actions/transform/Scales.h"
#include "base/reflection/Register.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {
namespace {

constexpr float kSeconds = 0.05f;

}  // namespace

RQ_CLASS(UIButtonScale, Component).Field("target", &UIButtonScale::target).Field("scale", &UIButtonScale::scale);

void UIButtonScale::OnPointerDown(Handle<SceneObject>) {
  if (!tween_ || !target) return;
  // Noted once only: a quick second press would otherwise take a half-shrunk scale for the resting
  // one. From 1.0, a factor of 0.9 gives 0.9.
  if (!rest_scale_) rest_scale_ = target->LocalScale().x;
  tween_->StopAllActions();
  tween_->RunAction(New<RQAction::CCScaleTo>(kSeconds, *rest_scale_ * scale));
}

void UIButtonScale::OnPointerUp(Handle<SceneObject>) {
  // Without an earlier press there is no scale to go back to.
  if (!rest_scale_) return;
  tween_->StopAllActions();
  tween_->RunAction(New<RQAction::CCEaseExponentialOut>(New<RQAction::CCScaleTo>(kSeconds, *rest_scale_)));
}

void UIButtonScale::OnStarted() {
  if (!target) target = GetTransform();
  tween_ = New<RQAction::CCNode>();
  tween_->CombineSceneObject(target->GetSceneObject());

  const auto pointer = SceneObjectExtension::GetOrAddComponent<PointerDownUpListener>(GetSceneObject());
  pointer->pointerDownAction = Bind(this, &UIButtonScale::OnPointerDown);
  pointer->pointerUpAction = Bind(this, &UIButtonScale::OnPointerUp);
}

}  // namespace RQFrame
