/*
 * Times a period in two ways: real time by comparing the clock with the period's start, scaled
 * time by adding up frame deltas. `OnFrame` picks the way and also removes a timer that was
 * stopped from outside.
 */
#include "foundation/time/Timer.h"

#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "engine/loop/Time.h"
#include "foundation/log/Log.h"

namespace RQFrame {

RQ_CLASS(Timer, Component).Property("IsTimerRunning", &Timer::IsTimerRunning);

Handle<Timer> Timer::StartTimer(Handle<SceneObject> target, EventHandler<> handler, float interval, bool repeat,
                                bool isRealTime) {
  if (!target) {
    Log::Error("timer target cannot be null!!!!!!!!!!!!!!!!!");
    return nullptr;
  }
  const auto timer = target->AddComponent<Timer>();
  timer->interval_ = interval;
  timer->repeats_ = repeat;
  timer->is_real_time_ = isRealTime;
  // Left at 0, the first real-time period could seem over at once.
  timer->real_period_start_ = Time::RealNow();
  timer->EventRaise += std::move(handler);
  timer->StartTimer();
  return timer;
}

std::string Timer::GetCurrentTimeString() const { return NumberText(interval_, "00.00"); }

void Timer::OnFrame() {
  if (is_running_) is_real_time_ ? CountRealTime() : CountScaledTime();
  if (!is_running_) Destroy(this);
}

void Timer::CountRealTime() {
  const double now = Time::RealNow();
  if (now - real_period_start_ <= interval_) return;
  // With interval 5 and start 10, a frame at 15.2 raises the event, and the next is due after
  // 20.2, not 20.
  real_period_start_ = now;
  EventRaise(*this, RQEventArgs());
  if (repeats_) return;
  StopTimer();
  DestroyNow();
}

void Timer::CountScaledTime() {
  elapsed_ += Time::Delta();
  if (elapsed_ < interval_) return;
  EventRaise(*this, RQEventArgs());
  if (!repeats_) StopTimer();
  ResetTimer();
}

}  // namespace RQFrame
