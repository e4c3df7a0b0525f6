#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Shows the frame rate and how far frames ran over their budget. It measures while its object is active, begins anew
/// after 200 frames, and refreshes its texts only once a frame has been over budget since then.
class FrameRateView : public Component {
 public:
  /// Seconds between reports.
  float updateRate = 0.3f;
  Handle<Text> txt_fps;
  /// The mean and the largest excess: "12/40(ms)".
  Handle<Text> txt_over;
  Handle<Image> background;
  Handle<Button> btn_reset;

  /// Without its background and its button, the view is just two texts over the game.
  void setInteractable(bool v);

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  struct Counters {
    int Frames = 0;
    // Since the last report.
    int WindowFrames = 0;
    float WindowTime = 0.0f;
    // Of the frames over budget.
    int OverFrames = 0;
    float OverTime = 0.0f;
    float MaxOverTime = 0.0f;
  };

  void CountFrame();
  void Report();
  void Reset() { counters_ = {}; }

  Counters counters_;
};

}  // namespace RQFrame
