/*
 * Adds up frame time for one selector and calls it when a pending delay, or else the current
 * interval, has run out. One `Update` makes at most one call, and the call's lateness carries over
 * into the next wait. Once the calls are used up, the timer asks its scheduler, held weakly, to
 * finish it.
 */
#include "actions/scheduling/CCTimer.h"

#include "actions/scheduling/CCScheduler.h"
#include "foundation/log/Log.h"

namespace RQAction {

CCTimer::CCTimer(std::weak_ptr<CCScheduler> scheduler, std::weak_ptr<ICCSelectorProtocol> target, CCSelector selector,
                 float seconds, uint32_t repeat, float delay)
    : Selector(std::move(selector)),
      OriginalInterval(seconds),
      Interval(seconds),
      scheduler_(std::move(scheduler)),
      target_(std::move(target)),
      repeat_(repeat),
      pending_delay_(delay),
      elapsed_(kNotStarted) {}

void CCTimer::Update(float dt) {
  if (elapsed_ == kNotStarted) {
    elapsed_ = 0.0f;
    times_executed_ = 0;
    return;
  }
  elapsed_ += dt;
  if (pending_delay_ > 0) {
    if (elapsed_ >= pending_delay_) CallAfterDelay();
  } else if (elapsed_ >= Interval) {
    CallAfterInterval();
  }
  if (!RunsForever() && times_executed_ > repeat_) Unschedule();
}

void CCTimer::ExecuteSelector() {
  if (!Selector) return;
  try {
    Selector(elapsed_);
  } catch (const std::exception& error) {
    Log::Error("ExecuteSelector error:" + Describe(error) + " stack:" + StackTraceOf(error));
    Unschedule();
  }
}

std::string CCTimer::ToString() const {
  // Built once and kept, so the text stays the same after the target has gone.
  if (!description_) {
    const auto target = Cast<Object>(Target());
    description_ = "Timer[" + (target ? target->ToString() : "") + "]";
  }
  return *description_;
}

bool CCTimer::RunsForever() const { return repeat_ == CCScheduler::kCCRepeatForever; }

void CCTimer::CallAfterDelay() {
  ExecuteSelector();
  ++times_executed_;
  // The surplus counts towards the first interval: a delay of 0.5 reached at 0.6 leaves 0.1.
  elapsed_ -= std::exchange(pending_delay_, 0.0f);
}

void CCTimer::CallAfterInterval() {
  ExecuteSelector();
  ++times_executed_;
  // Reset only after the selector has been given `elapsed_`. With an interval of 1 reached at 1.2,
  // the overshoot is 0.2 and the next interval 0.8.
  const float overshoot = std::exchange(elapsed_, 0.0f) - Interval;
  Interval = OriginalInterval - overshoot;
  if (RunsForever() && Interval < 0) Interval = OriginalInterval;
}

void CCTimer::Unschedule() {
  if (const auto scheduler = scheduler_.lock()) scheduler->Finish(*this);
}

}  // namespace RQAction
