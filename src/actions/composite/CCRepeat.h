#pragma once

#include <cstdint>

#include "actions/model/Inner.h"

namespace RQAction {

/// Runs an action a number of times, starting it afresh for each run. Every run is completed exactly once, however
/// long a frame is.
class CCRepeat : public CopyableAs<CCRepeat, CCActionInterval> {
 public:
  CCRepeat(FiniteActionPointer action, uint32_t times) { InitWithAction(std::move(action), times); }

  bool InitWithAction(FiniteActionPointer action, uint32_t times);
  FiniteActionPointer InnerAction() const { return inner_.Get(); }
  /// The duration stays as it is.
  void SetInnerAction(FiniteActionPointer action) { inner_ = std::move(action); }

  bool IsDone() const override { return completed_ == times_; }
  void StartWithTarget(CCNode* target) override;
  void Stop() override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCRepeat>(inner_.Reversed(), times_); }

 private:
  void CompleteRun();

  Inner<CCFiniteTimeAction> inner_;
  uint32_t times_ = 0;
  uint32_t completed_ = 0;
};

/// Starts an action again whenever it ends, and carries the rest of the frame over into the new run. It counts as
/// having no duration, and moves only by `Step`: inside a spawn or an ease it stands still.
class CCRepeatForever : public CopyableAs<CCRepeatForever, CCActionInterval> {
 public:
  explicit CCRepeatForever(IntervalActionPointer action) { InitWithAction(std::move(action)); }
  CCRepeatForever(const CCRepeatForever& other) : CopyableAs(other), inner_(other.inner_) { Duration = other.Duration; }
  CCRepeatForever& operator=(const CCRepeatForever& other);

  bool InitWithAction(IntervalActionPointer action);
  IntervalActionPointer InnerAction() const { return inner_.Get(); }
  void SetInnerAction(IntervalActionPointer action) { inner_ = std::move(action); }

  bool IsDone() const override { return false; }
  void StartWithTarget(CCNode* target) override;
  void Step(float dt) override;
  FiniteActionPointer Reverse() override { return New<CCRepeatForever>(inner_.Reversed()); }

 private:
  Inner<CCActionInterval> inner_;
};

}  // namespace RQAction
