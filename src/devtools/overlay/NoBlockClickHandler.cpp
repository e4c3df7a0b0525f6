/*
 * Counts releases that follow each other closely, and starts over once the listener has been
 * raised.
 */
#include "devtools/overlay/NoBlockClickHandler.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {

RQ_CLASS(NoBlockClickHandler, NoBlockPointerHandler)
    .Field("clickTimes", &NoBlockClickHandler::clickTimes)
    .Field("clickInterval", &NoBlockClickHandler::clickInterval);

void NoBlockClickHandler::OnNoBlockPointerUp() {
  const double now = Time::RealNow();
  const auto gap = static_cast<float>(now - std::exchange(previous_click_time_, now));
  // With three taps and 0.8 seconds, releases at 10.0, 10.5 and 11.6 count 1, 2, 1.
  click_counter_ = gap < clickInterval ? click_counter_ + 1 : 1;
  if (click_counter_ < clickTimes) return;
  click_counter_ = 0;
  clickListener();
}

}  // namespace RQFrame
