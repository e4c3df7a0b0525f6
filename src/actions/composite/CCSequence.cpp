/*
 * Divides one progress between two children. `Update` picks the child by the split, hands over if
 * it is not the last one used, and rescales the time to its share. Once an endless child has been
 * entered, `Step` gives it the frame time directly.
 */
#include "actions/composite/CCSequence.h"

#include "actions/composite/CCRepeat.h"
#include "actions/composite/Children.h"

namespace RQAction {

CCSequence::CCSequence(const std::vector<FiniteActionPointer>& actions) {
  auto [first, second] = NestedLeft<CCSequence>(actions);
  InitOneTwo(std::move(first), std::move(second));
}

bool CCSequence::InitOneTwo(FiniteActionPointer first, FiniteActionPointer second) {
  InitWithDuration(Required(first).Duration + Required(second).Duration);
  is_endless_ = {Cast<CCRepeatForever>(first) != nullptr, Cast<CCRepeatForever>(second) != nullptr};
  children_ = {std::move(first), std::move(second)};
  return true;
}

void CCSequence::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  split_ = children_[0]->Duration / Duration;
  last_ = kNone;
}

void CCSequence::Stop() {
  if (last_ != kNone) children_[last_]->Stop();
  CCActionInterval::Stop();
}

void CCSequence::Step(float dt) {
  if (IsInEndlessChild()) {
    children_[last_]->Step(dt);
  } else {
    CCActionInterval::Step(dt);
  }
}

void CCSequence::Update(float time) {
  const int child = time < split_ ? 0 : 1;
  const float begin = child == 0 ? 0.0f : split_;
  const float share = child == 0 ? split_ : 1 - split_;

  if (child != last_) {
    HandOverTo(child);
  } else if (children_[child]->IsDone()) {
    return;
  }
  // With a split of 0.25, a time of 0.5 is (0.5 - 0.25) / 0.75, a third of the second child. A
  // child with no share goes straight to its end, which avoids a division by zero.
  children_[child]->Update(share == 0 ? 1.0f : (time - begin) / share);
  last_ = child;
}

void CCSequence::HandOverTo(int child) {
  CCFiniteTimeAction& other = *children_[1 - child];
  // A long first frame can land in the second child; the first is then started and finished here.
  const bool jumps_over_first = child == 1 && last_ == kNone;
  if (jumps_over_first) other.StartWithTarget(Target());
  if (jumps_over_first || last_ != kNone) {
    // Under `CCReverseTime` the time falls, so the second child is left at its beginning.
    other.Update(child == 1 ? 1.0f : 0.0f);
    other.Stop();
  }
  children_[child]->StartWithTarget(Target());
}

}  // namespace RQAction
