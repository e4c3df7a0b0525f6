/*
 * Varies the strength of an inner action over its run. The base template starts, updates and
 * reverses the inner action, and each derived class passes itself as `Self` to supply a static
 * envelope, which is bound at compile time.
 */
#pragma once

#include "actions/math3d/MathHelper.h"
#include "actions/model/Inner.h"

namespace RQAction {

/// Runs an inner action and, before each update, sets its `AmplitudeRate` to `Self::Envelope(progress)` ^ `Rate`.
template <class Self>
class AmplitudeAction : public CopyableAs<Self, CCActionInterval> {
 public:
  // An exponent: where the envelope is 0.5, a rate of 1 keeps 0.5 and a rate of 2 gives 0.25.
  float Rate = 1.0f;

  /// An action that is not an interval counts as null, and is a `NullReferenceError` at the start.
  AmplitudeAction(const std::shared_ptr<CCAction>& action, float duration)
      : CopyableAs<Self, CCActionInterval>(duration), inner_(Cast<CCActionInterval>(action)) {}

  virtual bool InitWithAction(std::shared_ptr<CCAction> action, float duration) {
    // A rate of the caller's own has to be set after this call.
    Rate = 1.0f;
    inner_ = Cast<CCActionInterval>(action);
    return this->InitWithDuration(duration);
  }

  void StartWithTarget(CCNode* target) override {
    CCActionInterval::StartWithTarget(target);
    inner_->StartWithTarget(target);
  }

  void Update(float time) override {
    inner_->SetAmplitudeRate(Precise::Pow(Self::Envelope(time), Rate));
    inner_->Update(time);
  }

  FiniteActionPointer Reverse() override { return New<Self>(inner_.Reversed(), this->Duration); }

 protected:
  // Goes through the virtual `InitWithAction` with the stored values, so an override of it takes
  // part.
  void InitFromArguments() override { InitWithAction(inner_.Get(), this->Duration); }

 private:
  Inner<CCActionInterval> inner_;
};

// Grows from nothing to full strength.
class CCAccelAmplitude : public AmplitudeAction<CCAccelAmplitude> {
 public:
  using AmplitudeAction::AmplitudeAction;

  static float Envelope(float time) { return time; }
};

// Fades from full strength to nothing: a time of 0.25 gives 0.75.
class CCDeccelAmplitude : public AmplitudeAction<CCDeccelAmplitude> {
 public:
  using AmplitudeAction::AmplitudeAction;

  static float Envelope(float time) { return 1 - time; }
};

class CCAccelDeccelAmplitude : public AmplitudeAction<CCAccelDeccelAmplitude> {
 public:
  using AmplitudeAction::AmplitudeAction;

  // Peaks at 1 in the middle; 0.25 and 0.75 both give 0.5.
  static float Envelope(float time) { return time > 0.5f ? 2 - 2 * time : 2 * time; }
};

}  // namespace RQAction
