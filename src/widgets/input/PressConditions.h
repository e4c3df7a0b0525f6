#pragma once

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Whether a press has lasted long enough, in real time.
class PressTimeCondition {
 public:
  /// Also forgets a press that is running.
  void Init(float needPressTime);

  void StartPress();
  void ResetPress() { start_time_ = kNoPress; }
  bool CheckIsStartPress() const { return start_time_ >= 0.0; }
  bool CheckIsConditionReady() const;

 private:
  static constexpr double kNoPress = -1.0;

  double start_time_ = kNoPress;
  float needed_seconds_ = 0.0f;
};

/// Whether the first finger presses hard enough. Without one, as under a mouse, the pressure counts as 0.001.
class PressPowerCondition {
 public:
  void Init(float needPressPower) { needed_pressure_ = needPressPower; }

  bool CheckIsConditionReady() const;

 private:
  float needed_pressure_ = 0.0f;
};

}  // namespace RQFrame
