#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Steps.h"

namespace Engine {

class RunningRoutine;

/// What `Component::StartRoutine` gives: stop the routine with it, or yield it to wait for its end.
using RoutineHandle = std::shared_ptr<RunningRoutine>;

/// A routine that the frame loop resumes. It is done when it has ended, thrown or been stopped. Main thread only.
class RunningRoutine final : public Operation {
 public:
  /// Routines are started by `Component::StartRoutine`.
  RunningRoutine(Steps steps, std::string name);

  /// The method's name when the routine was started by name; else empty.
  const std::string& Name() const { return name_; }
  bool IsDone() const override { return is_over_; }

  /// Runs no further step. A routine that stops itself goes on as far as its next yield.
  void Stop();

 private:
  friend class Component;
  friend class FrameLoop;

  /// Resumes, in start order, the routines whose wait is over.
  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static void StopAll();

  void Start();
  void Resume();
  /// Steps until something must be waited for, and gives false when the routine has run out instead.
  bool Advance();
  void Await(Yield wait);
  bool IsDue() const;

  std::string name_;
  std::vector<Steps> stack_;
  Yield wait_;
  int wait_frame_ = 0;
  double wake_time_ = 0.0;
  uint64_t wait_round_ = 0;
  bool is_stepping_ = false;
  bool is_over_ = false;
  bool ran_to_end_ = false;
};

}  // namespace Engine
