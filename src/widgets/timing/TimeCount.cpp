/*
 * Keeps a list of distinct callbacks, shared by the whole process, which `TimeCount` components
 * run from their frame step.
 */
#include "widgets/timing/TimeCount.h"

#include <algorithm>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(TimeCount, Component);

TimeCountActionMgr* TimeCountActionMgr::getInstance() { return &ProcessWide<TimeCountActionMgr>(); }

void TimeCountActionMgr::addAction(Action action) {
  if (std::ranges::find(actions_, action) == actions_.end()) actions_.push_back(std::move(action));
}

void TimeCountActionMgr::removeAction(const Action& action) { std::erase(actions_, action); }

void TimeCountActionMgr::execute() {
  for (size_t index = 0; index < actions_.size(); ++index) {
    // Calls a copy, because the callback may add or remove entries and so move or destroy the
    // stored one while it runs. Empty callbacks are skipped.
    if (const Action action = actions_[index]) action();
  }
}

}  // namespace RQFrame
