#pragma once

#include "actions/ease/CCActionEase.h"

namespace RQAction {

/// The base of the eases that raise the progress to a power. By itself it passes the progress on unchanged.
class CCEaseRateAction : public CopyableAs<CCEaseRateAction, CCActionEase> {
 public:
  float Rate;

  CCEaseRateAction(IntervalActionPointer action, float rate) : CopyableAs(std::move(action)), Rate(rate) {}

  bool InitWithAction(IntervalActionPointer action, float rate);

  FiniteActionPointer Reverse() override { return New<CCEaseRateAction>(inner_.Reversed(), 1 / Rate); }
};

/// t ^ Rate.
class CCEaseIn : public CopyableAs<CCEaseIn, CCEaseRateAction> {
 public:
  using CopyableAs::CopyableAs;

  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCEaseIn>(inner_.Reversed(), 1 / Rate); }
};

/// t ^ (1 / Rate).
class CCEaseOut : public CopyableAs<CCEaseOut, CCEaseRateAction> {
 public:
  using CopyableAs::CopyableAs;

  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCEaseOut>(inner_.Reversed(), 1 / Rate); }
};

/// `CCEaseIn` for the first half, and its mirror image for the second.
class CCEaseInOut : public CopyableAs<CCEaseInOut, CCEaseRateAction> {
 public:
  using CopyableAs::CopyableAs;

  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCEaseInOut>(inner_.Reversed(), Rate); }
};

}  // namespace RQAction
