/*
 * Builds a class for each fixed curve from one template. The curve is a template argument, so an
 * instance stores no delegate, and `Update` reshapes the progress before the base passes it to the
 * inner action.
 */
#pragma once

#include "actions/ease/CCActionEase.h"
#include "actions/math/CCEaseMath.h"

namespace RQAction {

/// An ease with a fixed curve. Its reverse is an `Opposite` around the reverse of the inner action.
template <class Self, float (*curve)(float), class Opposite>
class CurveEase : public CopyableAs<Self, CCActionEase> {
 public:
  explicit CurveEase(IntervalActionPointer action) : CopyableAs<Self, CCActionEase>(std::move(action)) {}

  void Update(float time) override { CCActionEase::Update(curve(time)); }
  // At time t a reversed action shows what the original shows at 1 - t, so an exact opposite has
  // to give 1 - curve(1 - t). For a curve of t squared, 0.5 would become 0.75.
  FiniteActionPointer Reverse() override { return New<Opposite>(this->inner_.Reversed()); }
};

// The word `class` before `Opposite` declares that name on the spot, so two eases can name each
// other although one is defined later.
#define RQ_CURVE_EASE(Name, curve, Opposite)                               \
  class Name : public CurveEase<Name, CCEaseMath::curve, class Opposite> { \
    using CurveEase::CurveEase;                                            \
  }

RQ_CURVE_EASE(CCEaseBackIn, BackIn, CCEaseBackOut);
RQ_CURVE_EASE(CCEaseBackOut, BackOut, CCEaseBackIn);
// An in-out curve that treats both ends alike is its own opposite, so the class names itself.
RQ_CURVE_EASE(CCEaseBackInOut, BackInOut, CCEaseBackInOut);
RQ_CURVE_EASE(CCEaseBounceIn, BounceIn, CCEaseBounceOut);
RQ_CURVE_EASE(CCEaseBounceOut, BounceOut, CCEaseBounceIn);
RQ_CURVE_EASE(CCEaseBounceInOut, BounceInOut, CCEaseBounceInOut);
RQ_CURVE_EASE(CCEaseSineIn, SineIn, CCEaseSineOut);
RQ_CURVE_EASE(CCEaseSineOut, SineOut, CCEaseSineIn);
RQ_CURVE_EASE(CCEaseSineInOut, SineInOut, CCEaseSineInOut);
RQ_CURVE_EASE(CCEaseExponentialIn, ExponentialIn, CCEaseExponentialOut);
RQ_CURVE_EASE(CCEaseExponentialOut, ExponentialOut, CCEaseExponentialIn);
RQ_CURVE_EASE(CCEaseExponentialInOut, ExponentialInOut, CCEaseExponentialInOut);
RQ_CURVE_EASE(CCEaseCubicIn, CubicIn, CCEaseCubicOut);
RQ_CURVE_EASE(CCEaseCubicOut, CubicOut, CCEaseCubicIn);
RQ_CURVE_EASE(CCEaseCubicHermite, CubicHermite, CCEaseCubicOut);

#undef RQ_CURVE_EASE

}  // namespace RQAction
