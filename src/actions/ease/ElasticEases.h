#pragma once

#include "actions/ease/CCActionEase.h"
#include "actions/math/CCEaseMath.h"

namespace RQAction {

/// The base of the eases that swing like a spring. By itself it passes the progress on unchanged, and has no reverse.
class CCEaseElastic : public CopyableAs<CCEaseElastic, CCActionEase> {
 public:
  static constexpr float kDefaultPeriod = 0.3f;

  /// Of one swing, as a share of the duration.
  float Period;

  explicit CCEaseElastic(IntervalActionPointer action, float period = kDefaultPeriod)
      : CopyableAs(std::move(action)), Period(period) {}

  bool InitWithAction(IntervalActionPointer action, float period = kDefaultPeriod) {
    Period = period;
    return CCActionEase::InitWithAction(std::move(action));
  }

  FiniteActionPointer Reverse() override { return nullptr; }
};

template <class Self, float (*curve)(float, float), class Opposite>
class ElasticEase : public CopyableAs<Self, CCEaseElastic> {
 public:
  using CopyableAs<Self, CCEaseElastic>::CopyableAs;

  void Update(float time) override { CCActionEase::Update(curve(time, this->Period)); }
  FiniteActionPointer Reverse() override { return New<Opposite>(this->inner_.Reversed(), this->Period); }
};

class CCEaseElasticIn : public ElasticEase<CCEaseElasticIn, CCEaseMath::ElasticIn, class CCEaseElasticOut> {
  using ElasticEase::ElasticEase;
};

class CCEaseElasticOut : public ElasticEase<CCEaseElasticOut, CCEaseMath::ElasticOut, CCEaseElasticIn> {
  using ElasticEase::ElasticEase;
};

class CCEaseElasticInOut : public ElasticEase<CCEaseElasticInOut, CCEaseMath::ElasticInOut, CCEaseElasticInOut> {
  using ElasticEase::ElasticEase;
};

}  // namespace RQAction
