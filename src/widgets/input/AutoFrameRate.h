#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Saves the battery: holds the engine's target frame rate low, and raises it only while the player touches the screen
/// and for a few real seconds afterwards. The one governor lives on the system manager's object. Main thread only.
class AutoFrameRate : public Component {
 public:
  /// Makes the governor when there is none. `InvalidOperationError` before there is a system manager.
  static AutoFrameRate* GetInstance();

  /// Mouse presses count as touches.
  bool InputMousePresent = false;

  /// Takes effect in the next frame, and asks the platform whether there is a mouse. At first: 30, 60 and 5 seconds.
  void SetAutoFrameRate(int frameRateDefault, int frameRateHigh, float highDurationOfTouch);
  /// Goes to the default rate and stays there, whatever the input, until `StartUpdate`.
  void StopAndSetDefault();
  void StartUpdate(bool resetToDefault);

 protected:
  void OnFrame() override;

 private:
  bool HasInput() const;
  void Apply(int rate);

  int default_rate_ = 30;
  int high_rate_ = 60;
  float high_seconds_ = 5.0f;
  double last_input_time_ = 0.0;
  int applied_rate_ = 0;
};

}  // namespace RQFrame
