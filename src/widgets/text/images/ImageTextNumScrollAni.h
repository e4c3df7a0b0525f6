#pragma once

#include <optional>

#include "widgets/text/images/ImageText.h"

namespace RQFrame {

/// At its start, hides the `ImageText` on its object. After a delay it shows it again and, if its value is a whole
/// number, counts up to that from 0. It takes over the object's canvas group, and removes it. Main thread only.
class ImageTextNumScrollAni : public Component {
 public:
  /// In scaled seconds.
  float delay = 0.0f;
  /// In real seconds.
  float duration = 0.0f;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  Steps ShowAfterDelay();

  Handle<ImageText> digits_;
  std::optional<int> target_;  // while counting
  double start_time_ = 0.0;
};

}  // namespace RQFrame
