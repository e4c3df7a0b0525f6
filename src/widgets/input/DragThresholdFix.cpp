/*
 * Multiplies the event system's drag threshold by the ratio of real to authored width.
 */
#include "widgets/input/DragThresholdFix.h"

#include "base/reflection/Register.h"
#include "engine/app/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/log/Log.h"

namespace RQFrame {

RQ_CLASS(DragThresholdFix, Component).Field("normalWidth", &DragThresholdFix::normalWidth);

void DragThresholdFix::OnStarted() {
  const auto events = GetComponent<EventSystem>();
  if (!events) return;
  int& threshold = events->PixelDragThreshold;
  // A threshold of 10 at width 1080 becomes 10 * 1080 / 720 = 15. The result overwrites its own
  // input, so a second run would scale it again.
  threshold = TruncateToInt(static_cast<float>(int64_t{threshold} * Screen::Width()) / normalWidth);
  Log::InfoToFile(Concat("[DragThresholdFix] Screen width:", Screen::Width(), " height:", Screen::Height(),
                         "  pixelDragThreshold:", threshold));
}

}  // namespace RQFrame
