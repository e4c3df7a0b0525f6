#pragma once

#include "actions/model/CCFiniteTimeAction.h"

namespace RQAction {

class CCActionInterval;
using IntervalActionPointer = std::shared_ptr<CCActionInterval>;

/// An action that is spread over its duration. Each step turns the elapsed time into a progress in 0..1 for `Update`.
/// The first step after a start drops its frame time, and so always applies 0.
class CCActionInterval : public CopyableAs<CCActionInterval, CCFiniteTimeAction> {
 public:
  CCActionInterval() = default;
  explicit CCActionInterval(float duration) { InitWithDuration(duration); }
  /// A copy starts from the beginning.
  CCActionInterval(const CCActionInterval& other) : CopyableAs(other) { InitWithDuration(Duration); }
  CCActionInterval& operator=(const CCActionInterval& other);

  /// Sets the duration and rewinds. 0 becomes `CCMacros::FLT_EPSILON_`, so that the action still takes two steps.
  bool InitWithDuration(float duration);

  /// Seconds since the first step. It stays 0 in an action that a composite drives through `Update`.
  float Elapsed() const { return elapsed_; }

  /// The factor that the amplitude actions shape. It is for the game's own actions: ours have none.
  virtual float AmplitudeRate() const { return 0.0f; }
  virtual void SetAmplitudeRate(float) {}

  bool IsDone() const override { return elapsed_ >= Duration; }
  void StartWithTarget(CCNode* target) override;
  void Step(float dt) override;
  /// `NotImplementedError` unless the class has a reverse of its own.
  FiniteActionPointer Reverse() override;

 private:
  void Rewind();

  bool first_tick_ = false;
  float elapsed_ = 0.0f;
};

/// Lets its duration pass.
class CCDelayTime : public CopyableAs<CCDelayTime, CCActionInterval> {
 public:
  explicit CCDelayTime(float duration) : CopyableAs(duration) {}

  FiniteActionPointer Reverse() override { return New<CCDelayTime>(Duration); }
};

}  // namespace RQAction
