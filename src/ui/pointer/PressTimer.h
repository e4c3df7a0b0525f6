#pragma once

#include "ui/pointer/UIEventListenerMgr.h"

namespace RQFrame {

/// Times a press in scaled seconds, against the click time that was in force when the timer was made.
class PressTimer {
 public:
  void Press() {
    is_down_ = true;
    elapsed_ = 0.0f;
  }
  /// The elapsed time stays, for the click that follows the release.
  void Release() { is_down_ = false; }

  /// Counts a frame, and says whether the pointer is down and has been for longer than the click time.
  bool Advance(float seconds) {
    if (is_down_) elapsed_ += seconds;
    return is_down_ && elapsed_ > limit_;
  }

  /// Whether the last press is short enough for a click.
  bool IsShort() const { return elapsed_ < limit_; }

 private:
  float limit_ = UIEventListenerMgr::LimitClickTime;
  float elapsed_ = 0.0f;
  bool is_down_ = false;
};

}  // namespace RQFrame
