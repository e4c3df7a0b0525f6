#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Makes a character blink at random intervals while its animator is in certain states, by setting a boolean parameter
/// for one frame. Without an animator on its object it does nothing.
class Blinker : public Component {
 public:
  /// Taken in the first frame.
  Handle<Animator> animator;
  /// A blink is due.
  bool blink = true;

 protected:
  struct Habit {
    std::span<const std::string> States;
    std::string_view Parameter;
    /// In scaled seconds.
    float ShortestInterval;
    float LongestInterval;
  };

  virtual Habit GetHabit() const = 0;

  void OnStarted() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  double next_blink_time_ = 0.0;
};

/// A blinker whose states, parameter and intervals come from the template.
class MutilAnimControler : public Blinker {
 public:
  std::vector<std::string> skinAnimNames;
  std::string animConditionName = "blink";
  float min_interval_time = 2.0f;
  float max_interval_time = 4.0f;

 protected:
  Habit GetHabit() const override { return {skinAnimNames, animConditionName, min_interval_time, max_interval_time}; }
};

/// Sets "blink" every 1 to 4 seconds in the states "normal01" and "idle01". It brings an animator if there is none.
class MopherControler : public Blinker {
 protected:
  Habit GetHabit() const override;
  void OnAttached() override;
};

}  // namespace RQFrame
