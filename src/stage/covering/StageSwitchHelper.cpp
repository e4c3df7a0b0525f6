/*
 * Ends each switch of a stage by showing or hiding its picture and running the caller's action.
 * Hide takes the picture and schedules Update for later, while Show runs it at once.
 */
#include "stage/covering/StageSwitchHelper.h"

#include "foundation/objects/RQCallback.h"
#include "foundation/scene/ComponentExtension.h"

namespace RQFrame {
namespace {

constexpr float kSecondsBeforePicture = 2.0f;

}  // namespace

void StageSwitchHelper::Hide(Action action) {
  if (stage_) {
    picture_ = ComponentExtension::GetOrAddComponent<StageScreenShotView>(stage_);
    picture_->InitScreenShot(stage_->PopList);
  }
  Switch(false, std::move(action));
}

void StageSwitchHelper::Clear() { RQScheduler::unschedule(std::exchange(pending_, nullptr)); }

void StageSwitchHelper::Switch(bool is_live, Action action) {
  // A repeated request returns before action_ is touched, so the action that is already waiting
  // still runs.
  if (std::exchange(is_live_, is_live) == is_live) return;
  action_ = std::move(action);
  Clear();
  if (is_live) return Update();
  pending_ = RQScheduler::delay(nullptr, kSecondsBeforePicture, Action(Bind(this, &StageSwitchHelper::Update)));
}

// The delayed call sits on the system manager's object, so the stage may have gone by now.
void StageSwitchHelper::Update() {
  pending_ = nullptr;
  if (picture_) is_live_ ? picture_->Hide() : picture_->Show();
  // The action is taken out before it runs, so it may itself begin another switch and store a new
  // one.
  RQCallback::Call(std::exchange(action_, nullptr));
}

}  // namespace RQFrame
