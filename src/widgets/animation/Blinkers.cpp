/*
 * Pulses an animator parameter: `OnFrame` raises it when a blink is due, and `OnLateFrame` lowers
 * it in the same frame. Subclasses supply the states, the parameter and the intervals through
 * `GetHabit`, which is asked anew each time.
 */
#include "widgets/animation/Blinkers.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "foundation/scene/ComponentExtension.h"

namespace RQFrame {

RQ_CLASS(Blinker, Component).Field("animator", &Blinker::animator).Field("blink", &Blinker::blink);
RQ_CLASS(MutilAnimControler, Blinker)
    .Field("skinAnimNames", &MutilAnimControler::skinAnimNames)
    .Field("animConditionName", &MutilAnimControler::animConditionName)
    .Field("min_interval_time", &MutilAnimControler::min_interval_time)
    .Field("max_interval_time", &MutilAnimControler::max_interval_time);
RQ_CLASS(MopherControler, Blinker);

void Blinker::OnStarted() {
  animator = GetComponent<Animator>();
  next_blink_time_ = Time::Now();
}

void Blinker::OnFrame() {
  const Habit habit = GetHabit();
  // Outside the listed states the due time is left alone, so an overdue blink comes as soon as
  // such a state returns.
  if (!animator || std::ranges::count(habit.States, animator->CurrentState().Name) == 0) return;
  // A set `blink` skips the wait. It starts out true, so the first suitable frame blinks.
  if (!blink && Time::Now() <= next_blink_time_) return;
  blink = false;
  next_blink_time_ = Time::Now() + Random::Range(habit.ShortestInterval, habit.LongestInterval);
  animator->SetBool(habit.Parameter, true);
}

// Animators have had their turn by now.
void Blinker::OnLateFrame() {
  if (animator) animator->SetBool(GetHabit().Parameter, false);
}

Blinker::Habit MopherControler::GetHabit() const {
  // Static because the returned habit only holds a span over these names.
  static const std::string kStates[] = {"normal01", "idle01"};
  return {kStates, "blink", 1.0f, 4.0f};
}

void MopherControler::OnAttached() { ComponentExtension::GetOrAddComponent<Animator>(this); }

}  // namespace RQFrame
