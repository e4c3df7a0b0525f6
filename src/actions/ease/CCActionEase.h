#pragma once

#include "actions/model/Inner.h"
#include "base/objects/Delegate.h"

namespace RQAction {

/// Runs an inner action for that action's duration, with its progress reshaped by a curve. The values are passed on
/// unclamped. This base class's curve is the straight line.
class CCActionEase : public CopyableAs<CCActionEase, CCActionInterval> {
 public:
  /// `NullReferenceError` for null; so too from `Reverse` when the inner action's reverse is not an interval.
  explicit CCActionEase(IntervalActionPointer action) { InitWithAction(std::move(action)); }

  bool InitWithAction(IntervalActionPointer action);
  const IntervalActionPointer& InnerAction() const { return inner_.Get(); }

  void StartWithTarget(CCNode* target) override;
  void Stop() override;
  void Update(float time) override { inner_->Update(time); }
  void Prefetch() const override { Engine::Prefetch(inner_.Get().get(), kStepBytes); }
  FiniteActionPointer Reverse() override { return New<CCActionEase>(inner_.Reversed()); }

 protected:
  Inner<CCActionInterval> inner_;
};

/// An ease with the caller's curve.
class CCEaseCustom : public CopyableAs<CCEaseCustom, CCActionEase> {
 public:
  using Curve = Delegate<float(float)>;

  Curve EaseFunc;

  CCEaseCustom(IntervalActionPointer action, Curve curve) : CopyableAs(std::move(action)), EaseFunc(std::move(curve)) {}

  void InitWithAction(IntervalActionPointer action, Curve curve);

  void Update(float time) override { CCActionEase::Update(EaseFunc(time)); }
  /// A copy, played backwards.
  FiniteActionPointer Reverse() override;
};

}  // namespace RQAction
