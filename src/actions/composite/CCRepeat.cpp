#include "actions/composite/CCRepeat.h"

#include <algorithm>

#include "engine/math/Scalar.h"

// The inner action is pinned while it runs, because one of its callbacks may replace it.

namespace RQAction {

bool CCRepeat::InitWithAction(FiniteActionPointer action, uint32_t times) {
  InitWithDuration(Required(action).Duration * static_cast<float>(times));
  inner_ = std::move(action);
  times_ = times;
  completed_ = 0;
  return true;
}

void CCRepeat::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  completed_ = 0;
  if (times_ > 0) inner_->StartWithTarget(target);
}

void CCRepeat::Stop() {
  inner_->Stop();
  CCActionInterval::Stop();
}

void CCRepeat::Update(float time) {
  // Counted from the progress each time: a running sum of 1 / times would drift, and gain or lose a run.
  const float runs = time * static_cast<float>(times_);
  const uint32_t due = time >= 1 ? times_ : std::min(TruncateToInt<uint32_t>(runs), times_);
  while (completed_ < due) CompleteRun();
  if (!IsDone() && !inner_->IsInstant()) Required(InnerAction()).Update(std::fmod(runs, 1.0f));
}

void CCRepeat::CompleteRun() {
  const FiniteActionPointer finished = InnerAction();
  Required(finished).Update(1.0f);
  ++completed_;
  finished->Stop();
  if (!IsDone()) inner_->StartWithTarget(Target());
}

CCRepeatForever& CCRepeatForever::operator=(const CCRepeatForever& other) {
  // An interval's copy turns a duration of 0 into the smallest one, which would change its place in a sequence.
  const float duration = other.Duration;
  CopyableAs::operator=(other);
  Duration = duration;
  inner_ = other.inner_;
  return *this;
}

bool CCRepeatForever::InitWithAction(IntervalActionPointer action) {
  SetInnerAction(std::move(action));
  return true;
}

void CCRepeatForever::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void CCRepeatForever::Step(float dt) {
  const IntervalActionPointer running = InnerAction();
  Required(running).Step(dt);
  if (!running->IsDone()) return;

  const float overshoot = running->Elapsed() - running->Duration;
  const IntervalActionPointer next = InnerAction();
  Required(next).StartWithTarget(Target());
  next->Step(0.0f);  // the first step drops its time
  next->Step(overshoot);
}

}  // namespace RQAction
