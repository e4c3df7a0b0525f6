/*
 * Answers two yes-or-no questions about a press, one from a stored start time and one from the
 * current touch.
 */
#include "widgets/input/PressConditions.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"

namespace RQFrame {

void PressTimeCondition::Init(float needPressTime) {
  needed_seconds_ = needPressTime;
  ResetPress();
}

void PressTimeCondition::StartPress() { start_time_ = Time::RealNow(); }

bool PressTimeCondition::CheckIsConditionReady() const {
  // Without the first test, the negative marker would pass for a very early start.
  return CheckIsStartPress() && Time::RealNow() - start_time_ >= needed_seconds_;
}

bool PressPowerCondition::CheckIsConditionReady() const {
  constexpr float kPressureWithoutTouch = 0.001f;
  return (Input::TouchCount() > 0 ? Input::GetTouch(0).Pressure : kPressureWithoutTouch) >= needed_pressure_;
}

}  // namespace RQFrame
