#pragma once

#include <cstdint>

#include "actions/model/CCActionInterval.h"

namespace RQAction {

// These three act when they are started.

class CCShow : public CopyableAs<CCShow, CCActionInstant> {
 public:
  void StartWithTarget(CCNode* target) override;
  FiniteActionPointer Reverse() override;
};

class CCHide : public CopyableAs<CCHide, CCActionInstant> {
 public:
  void StartWithTarget(CCNode* target) override;
  FiniteActionPointer Reverse() override { return New<CCShow>(); }
};

class CCToggleVisibility : public CopyableAs<CCToggleVisibility, CCActionInstant> {
 public:
  void StartWithTarget(CCNode* target) override;
};

/// Hides and shows the node a number of times, hiding first, and leaves it as it found it. A blink that is removed
/// before its end gets no `Stop`, and so may leave the node hidden.
class CCBlink : public CopyableAs<CCBlink, CCActionInterval> {
 public:
  CCBlink(float duration, uint32_t blinks) { InitWithDuration(duration, blinks); }

  bool InitWithDuration(float duration, uint32_t blinks);

  void StartWithTarget(CCNode* target) override;
  void Stop() override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCBlink>(Duration, blinks_); }

 private:
  uint32_t blinks_ = 0;
  bool was_visible_ = false;
};

}  // namespace RQAction
