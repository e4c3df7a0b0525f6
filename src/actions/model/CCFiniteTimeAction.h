#pragma once

#include "actions/model/CCAction.h"

namespace RQAction {

class CCFiniteTimeAction;
using FiniteActionPointer = std::shared_ptr<CCFiniteTimeAction>;

/// An action that knows how long it takes, and so can be a part of another.
class CCFiniteTimeAction : public CopyableAs<CCFiniteTimeAction, CCAction> {
 public:
  /// In seconds.
  float Duration = 0.0f;

  /// A new, unstarted action that undoes or mirrors this one; null when there is none.
  virtual FiniteActionPointer Reverse() { return nullptr; }

  /// Whether it is a `CCActionInstant`, whose every update is the whole deed.
  virtual bool IsInstant() const { return false; }
};

/// An action that is over in its first step.
class CCActionInstant : public CopyableAs<CCActionInstant, CCFiniteTimeAction> {
 public:
  void Step(float) override { Update(1.0f); }
  /// A copy.
  FiniteActionPointer Reverse() override { return Cast<CCFiniteTimeAction>(Copy()); }
  bool IsInstant() const final { return true; }
};

/// Does nothing and takes no time. It is the partner of a lone action in a sequence or a spawn.
class CCExtraAction : public CopyableAs<CCExtraAction, CCFiniteTimeAction> {
 public:
  using CopyableAs::Copy;
  std::shared_ptr<CCAction> Copy() const override { return New<CCExtraAction>(); }
  FiniteActionPointer Reverse() override { return New<CCExtraAction>(); }
};

}  // namespace RQAction
