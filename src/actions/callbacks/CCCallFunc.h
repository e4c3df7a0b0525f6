#pragma once

#include "actions/model/CCFiniteTimeAction.h"
#include "base/objects/Delegate.h"
#include "base/values/Value.h"

// Instant actions that call back. A null callback is skipped, and a copy shares the callback and its data.

namespace RQAction {

/// Logs its callback's error and carries on. Its subclasses do not: their errors leave the action manager's pass.
class CCCallFunc : public CopyableAs<CCCallFunc, CCActionInstant> {
 public:
  CCCallFunc() = default;
  explicit CCCallFunc(Action callback) : callback_(std::move(callback)) {}

  virtual void Execute();
  void Update(float) override { Execute(); }

 private:
  Action callback_;
};

/// Passes the node that it runs on.
class CCCallFuncN : public CopyableAs<CCCallFuncN, CCCallFunc> {
 public:
  using Callback = Delegate<void(const std::shared_ptr<CCNode>&)>;

  CCCallFuncN() = default;
  explicit CCCallFuncN(Callback callback) { InitWithTarget(std::move(callback)); }

  bool InitWithTarget(Callback callback);
  void Execute() override;

 private:
  Callback callback_;
};

/// Passes the node and a value.
class CCCallFuncND : public CopyableAs<CCCallFuncND, CCCallFuncN> {
 public:
  using Callback = Delegate<void(const std::shared_ptr<CCNode>&, const Value&)>;

  CCCallFuncND(Callback callback, Value data) { InitWithTarget(std::move(callback), std::move(data)); }

  bool InitWithTarget(Callback callback, Value data);
  void Execute() override;

 private:
  Callback callback_;
  Value data_;
};

/// Passes a value.
class CCCallFuncO : public CopyableAs<CCCallFuncO, CCCallFunc> {
 public:
  using Callback = Delegate<void(const Value&)>;

  Value Object;

  CCCallFuncO() = default;
  CCCallFuncO(Callback callback, Value object) { InitWithTarget(std::move(callback), std::move(object)); }

  bool InitWithTarget(Callback callback, Value object);
  void Execute() override;

 private:
  Callback callback_;
};

}  // namespace RQAction
