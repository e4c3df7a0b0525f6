#pragma once

#include "actions/model/Inner.h"

namespace RQAction {

/// Runs an action faster or slower. Its length is not known beforehand, so it cannot be a part of a sequence.
class CCSpeed : public CopyableAs<CCSpeed, CCAction> {
 public:
  /// Multiplies the frame time; it may be changed while the action runs.
  float Speed = 1.0f;

  CCSpeed(IntervalActionPointer action, float speed) { InitWithAction(std::move(action), speed); }

  bool InitWithAction(IntervalActionPointer action, float speed);

  bool IsDone() const override { return inner_->IsDone(); }
  void StartWithTarget(CCNode* target) override;
  void Stop() override;
  void Step(float dt) override { inner_->Step(dt * Speed); }
  virtual std::shared_ptr<CCSpeed> Reverse() { return New<CCSpeed>(inner_.Reversed(), Speed); }

 private:
  Inner<CCActionInterval> inner_;
};

}  // namespace RQAction
