#pragma once

#include <array>

#include "actions/model/Inner.h"

namespace RQAction {

/// One action after another. The first always gets its `Update(1)` and its `Stop` before the second starts, in the same
/// step. Longer lists nest to the left: (((a, b), c), d).
///
/// A `CCRepeatForever` in last place takes over for good. Anywhere else it is skipped, since it has no duration.
class CCSequence : public CopyableAs<CCSequence, CCActionInterval> {
 public:
  CCSequence(FiniteActionPointer first, FiniteActionPointer second) { InitOneTwo(std::move(first), std::move(second)); }
  CCSequence(FiniteActionPointer first, FiniteActionPointer second, FiniteActionPointer third)
      : CCSequence(New<CCSequence>(std::move(first), std::move(second)), std::move(third)) {}
  /// `OutOfRangeError` for an empty list.
  explicit CCSequence(const std::vector<FiniteActionPointer>& actions);

  bool InitOneTwo(FiniteActionPointer first, FiniteActionPointer second);

  bool IsDone() const override { return !IsInEndlessChild() && CCActionInterval::IsDone(); }
  void StartWithTarget(CCNode* target) override;
  void Stop() override;
  void Step(float dt) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCSequence>(children_[1].Reversed(), children_[0].Reversed()); }

 private:
  static constexpr int kNone = -1;

  bool IsInEndlessChild() const { return last_ != kNone && is_endless_[last_]; }
  /// Puts the other child at the end that the time has left it by, and starts this one.
  void HandOverTo(int child);

  std::array<Inner<CCFiniteTimeAction>, 2> children_;
  std::array<bool, 2> is_endless_{};
  float split_ = 0.0f;  // the first child's share of the duration
  int last_ = kNone;    // the child that was updated last
};

}  // namespace RQAction
