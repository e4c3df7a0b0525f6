#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/loop/Steps.h"
#include "foundation/events/RQEventArgs.h"

namespace RQFrame {

struct RoutineExceptionEventArgs : RQEventArgs {
  explicit RoutineExceptionEventArgs(std::exception_ptr exception) : Exception(std::move(exception)) {}

  std::exception_ptr Exception;
};

/// Runs an iterator, with the iterators and routines that it yields, as one stack: what is yielded starts at once, and
/// runs to its end before the one that yielded it goes on. Driven by hand with `Run`, or by the engine as an
/// `EngineRoutine`. Main thread only.
class Routine : public Object, public IStepSource {
 public:
  /// With a handler, an exception finishes the routine and is handed to it. Without, it passes to the routine's driver.
  using ExceptionHandler = EventHandler<RoutineExceptionEventArgs>;

  /// A routine that has not run yet; null for a null iterator.
  static std::shared_ptr<Routine> StartRoutine(Steps iterator, ExceptionHandler exceptionHandler = nullptr);

  /// Waits that only ever yield null, and so work under both drivers. The seconds are scaled time.
  static Steps WaitSeconds(float seconds);
  static Steps WaitForNumberOfFrames(uint32_t frames);

  /// For `New` and subclasses.
  explicit Routine(Steps iterator, ExceptionHandler exceptionHandler = nullptr);

  bool IsFinished() const { return is_finished_; }
  bool IsSuspended() const { return is_suspended_; }
  /// The exception that went to the handler, if one has.
  std::exception_ptr LastException() const { return last_exception_; }

  /// Steps as far as the next null. The engine's waits are passed over.
  virtual void Run();
  /// Runs until the routine is finished or suspended.
  virtual void RunUntilIsFinished();

 protected:
  /// The routine as one flat iterator for the engine, which honours every wait. It ends for good at a suspension.
  virtual Steps EnumerableRun();

  void SetFinished() { is_finished_ = true; }
  void SetSuspended(bool suspended) { is_suspended_ = suspended; }
  /// Drops the iterators, and with them whatever they keep in memory.
  void Unwind();

 private:
  Steps AsSteps() override { return EnumerableRun(); }

  /// Steps until something is to be waited for; nothing when the routine is finished or suspended instead.
  std::optional<Yield> NextWait();
  bool Advance(const Steps& iterator);

  std::vector<Steps> enumerators_;
  ExceptionHandler exception_handler_;
  std::exception_ptr last_exception_;
  bool is_finished_ = false;
  bool is_suspended_ = false;
};

/// An iterator that goes on, a frame at a time, exactly while `waiting` is false. A fresh one ends at once.
class WaitIEnumerator : public IIterator {
 public:
  bool waiting = true;

  bool MoveNext() override { return !waiting; }
  Yield Current() const override { return nullptr; }
  void Reset() override { waiting = true; }
};

}  // namespace RQFrame
