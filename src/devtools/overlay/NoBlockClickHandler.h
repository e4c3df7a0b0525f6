#pragma once

#include "devtools/overlay/NoBlockPointerHandler.h"

namespace RQFrame {

/// A hidden tap area: raises `clickListener` after `clickTimes` releases on it in quick succession.
class NoBlockClickHandler : public NoBlockPointerHandler {
 public:
  int clickTimes = 1;
  /// In real seconds. A release that comes this long after the one before begins the count anew.
  float clickInterval = 0.8f;
  Multicast<void()> clickListener;

 protected:
  void OnNoBlockPointerUp() override;

 private:
  int click_counter_ = 0;
  double previous_click_time_ = 0.0;
};

}  // namespace RQFrame
