/*
 * Starts a separate routine for each request, so a later request does not cancel an earlier one.
 */
#include "widgets/animation/PlaySingleAnim.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(PlaySingleAnim, Component)
    .Field("animName", &PlaySingleAnim::animName)
    .Method("PlayAnim", static_cast<void (PlaySingleAnim::*)()>(&PlaySingleAnim::PlayAnim));

void PlaySingleAnim::PlayAnim(std::string name) {
  if (animator_ && GetSceneObject()->ActiveInHierarchy()) StartRoutine(PlayLater(std::move(name)));
}

Steps PlaySingleAnim::PlayLater(std::string name) {
  co_yield WaitForSeconds(0.2f);
  // The animator can disappear during the wait, so it is tested again.
  if (animator_) animator_->Play(name);
}

}  // namespace RQFrame
