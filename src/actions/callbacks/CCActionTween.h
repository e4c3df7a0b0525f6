#pragma once

#include <string>

#include "actions/model/CCActionInterval.h"
#include "base/objects/Delegate.h"

namespace RQAction {

/// A node that takes the values of tweens that have no callback.
class ICCActionTweenDelegate {
 public:
  virtual ~ICCActionTweenDelegate() = default;

  virtual void UpdateTweenAction(float value, const std::string& key) = 0;
};

/// Runs a number from one value to another and reports it, with a key, to a callback or else to its node.
class CCActionTween : public CopyableAs<CCActionTween, CCActionInterval> {
 public:
  using Callback = Delegate<void(float value, const std::string& key)>;

  CCActionTween(float duration, std::string key, float from, float to, Callback callback = nullptr)
      : callback_(std::move(callback)) {
    InitWithDuration(duration, std::move(key), from, to);
  }

  bool InitWithDuration(float duration, std::string key, float from, float to);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCActionTween>(Duration, key_, to_, from_, callback_); }

 private:
  Callback callback_;
  std::string key_;
  float from_ = 0.0f;
  float to_ = 0.0f;
  float delta_ = 0.0f;
};

}  // namespace RQAction
