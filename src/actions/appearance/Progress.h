/*
 * Two timed actions that store percentages for subclasses. Their constructors keep the values, and
 * `InitFromArguments` passes them to the virtual `InitWithDuration`, which a subclass can override
 * to receive them.
 */
#pragma once

#include "actions/model/CCActionInterval.h"

// No node of ours shows a progress, so these only take their time. A game's subclass can use the percentages.

namespace RQAction {

// Knows both ends, and can therefore be reversed.
class CCProgressFromTo : public CopyableAs<CCProgressFromTo, CCActionInterval> {
 public:
  CCProgressFromTo() = default;
  CCProgressFromTo(float duration, float from, float to) : CopyableAs(duration), from_(from), to_(to) {}

  virtual bool InitWithDuration(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    return CCActionInterval::InitWithDuration(duration);
  }

  // Swaps the ends: 20 to 80 becomes 80 to 20 over the same duration.
  FiniteActionPointer Reverse() override { return New<CCProgressFromTo>(Duration, to_, from_); }

 protected:
  void InitFromArguments() override { InitWithDuration(Duration, from_, to_); }

  float from_ = 0.0f;
  float to_ = 0.0f;
};

// Knows only the percentage to reach. The start is not recorded, so there is nothing here to build
// a reverse from.
class CCProgressTo : public CopyableAs<CCProgressTo, CCActionInterval> {
 public:
  CCProgressTo() = default;
  CCProgressTo(float duration, float percent) : CopyableAs(duration), to_(percent) {}

  virtual bool InitWithDuration(float duration, float percent) {
    to_ = percent;
    return CCActionInterval::InitWithDuration(duration);
  }

 protected:
  void InitFromArguments() override { InitWithDuration(Duration, to_); }

  float to_ = 0.0f;
};

}  // namespace RQAction
