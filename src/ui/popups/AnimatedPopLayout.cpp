/*
 * Gives a pop-up an opening and a closing clip, and puts off its disposal while the closing one
 * plays. Loading attaches the animation and sets the delay and the closing callback. Disposal
 * plays that callback, then either waits in a routine on another component or goes straight to the
 * base class.
 */
#include "ui/popups/AnimatedPopLayout.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/animation/Animation.h"
#include "engine/bundles/BuiltInResources.h"
#include "foundation/objects/RQCallback.h"
#include "foundation/routines/EngineRoutine.h"
#include "foundation/system/SystemManager.h"
#include "stage/BaseStage.h"
#include "ui/popups/AlphaBackGroundUtil.h"

namespace RQFrame {
namespace {

constexpr float kClosingSeconds = 0.34f;

/// A built-in clip that all pop-ups share, and the name under which they play it.
struct SharedClip {
  std::string_view Path;
  std::string Name;
  std::shared_ptr<AnimationClip> Clip = nullptr;

  void MakeDefaultOf(Animation& animation) {
    // Loads on first use, and again if the shared clip has been destroyed since.
    if (!IsAlive(Clip)) Clip = BuiltInResources::Load<AnimationClip>(Path);
    if (Clip) Clip->Loop = false;
    animation.AddClip(Clip, Name);
    animation.DefaultClip = Clip;
  }
};

struct SharedClips {
  SharedClip Open{"Animations/DialogCommonAnim_open_an", "popAnim"};
  SharedClip Close{"Animations/DialogCommonAnim_close_an", "closeAnim"};
};

}  // namespace

RQ_CLASS(AnimatedPopLayout, PopLayout);

void AnimatedPopLayout::NotifyLoaded() {
  // A template that brings its own animation keeps it, and gets neither the shared clips nor the
  // delay set here.
  if (template_SceneObject && !GetScript<Animation>()) AttachClips();
  PopLayout::NotifyLoaded();
}

void AnimatedPopLayout::AttachClips() {
  const auto animation = template_SceneObject->AddComponent<Animation>();
  SharedClip& clip = ProcessWide<SharedClips>().Open;
  clip.MakeDefaultOf(*animation);
  animation->SetEnabled(!IsWaiting);
  if (!IsWaiting) animation->Play(clip.Name);

  DisposeDelay = kClosingSeconds;
  // Bound weakly, because a strong reference held in its own member would keep the layout alive
  // for good.
  dispose_animation_ = BindWeak(this, &AnimatedPopLayout::PlayDisposeAnimate);
}

void AnimatedPopLayout::PlayDisposeAnimate() {
  const auto animation = GetScript<Animation>();
  if (!animation) return;
  SharedClip& clip = ProcessWide<SharedClips>().Close;
  clip.MakeDefaultOf(*animation);
  animation->Play(clip.Name);
}

void AnimatedPopLayout::Dispose() {
  // Holds the layout through the call, even if the callback or the base class drops the last other
  // reference.
  const auto self = Shared(this);
  // Emptied before the call, so that a second disposal does not start the closing clip again.
  RQCallback::Call(std::exchange(dispose_animation_, nullptr));
  if (DisposeDelay > 0.0f && Holder() && template_SceneObject && template_SceneObject->ActiveInHierarchy()) {
    if (IsAlphaMask) AlphaBackGroundUtil::AlphaMaskDisposeAct(*this);
    if (const auto host = DelayHost()) {
      EngineRoutine::StartRoutine(host, delayDispose());
      return;
    }
  }
  PopLayout::Dispose();
}

Handle<Component> AnimatedPopLayout::DelayHost() const {
  if (IsSystemDialog) return SystemManager::Instance();
  const auto stage = SystemManager::GetStage().As<BaseStage>();
  // An inactive stage gives no host, and the pop-up is then disposed of at once.
  return stage && stage->IsActiveAndEnabled() ? stage : nullptr;
}

Steps AnimatedPopLayout::delayDispose() {
  co_yield WaitForSeconds(DisposeDelay);
  // The base version is named because the delay is still set, and the override would begin another
  // wait.
  PopLayout::Dispose();
}

}  // namespace RQFrame
