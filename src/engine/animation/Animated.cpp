#include "engine/animation/Animated.h"

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {

void Animated::OnEnabled() { FrameLoop::At(Phase::Animate) += Bind(this, &Animated::AdvanceByFrame); }

void Animated::OnDisabled() { FrameLoop::At(Phase::Animate) -= Bind(this, &Animated::AdvanceByFrame); }

void Animated::AdvanceByFrame() {
  if (IsActiveAndEnabled()) Advance(Time::Delta());
}

}  // namespace Engine
