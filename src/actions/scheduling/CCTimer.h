#pragma once

#include <cstdint>
#include <optional>

#include "actions/scheduling/ICCSelectorProtocol.h"

namespace RQAction {

class CCScheduler;

/// Calls a selector after a delay and then at an interval. Its first update only starts it. Owned by its scheduler.
///
/// By however much a call comes late, the next interval is shorter. A counted timer makes up all lost time in this way,
/// one call an update; an endless one gives up when it has fallen a whole interval behind.
class CCTimer : public Object, public ICCSelectorProtocol {
 public:
  CCSelector Selector;
  /// The interval that was asked for, and the one to the next call.
  float OriginalInterval = 0.0f;
  float Interval = 0.0f;

  CCTimer() = default;
  /// The selector is called `repeat` + 1 times, or for ever with `CCScheduler::kCCRepeatForever`.
  CCTimer(std::weak_ptr<CCScheduler> scheduler, std::weak_ptr<ICCSelectorProtocol> target, CCSelector selector,
          float seconds = 0.0f, uint32_t repeat = 0, float delay = 0.0f);

  std::shared_ptr<ICCSelectorProtocol> Target() const { return target_.lock(); }

  void Update(float dt) override;
  /// An error of the selector is logged and ends the timer.
  void ExecuteSelector();

  std::string ToString() const override;

 private:
  static constexpr float kNotStarted = -1.0f;

  bool RunsForever() const;
  void CallAfterDelay();
  void CallAfterInterval();
  void Unschedule();

  std::weak_ptr<CCScheduler> scheduler_;
  std::weak_ptr<ICCSelectorProtocol> target_;
  uint32_t repeat_ = 0;
  uint32_t times_executed_ = 0;
  float pending_delay_ = 0.0f;
  float elapsed_ = 0.0f;
  mutable std::optional<std::string> description_;
};

}  // namespace RQAction
