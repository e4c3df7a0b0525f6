#include "foundation/routines/EngineRoutine.h"

namespace RQFrame {
namespace {

Steps NextFrameTaskImp(Action task, int32_t frames) {
  for (; frames > 0; --frames) co_yield nullptr;
  if (task) task();
}

Steps DelayTimeTaskImp(Action task, float seconds) {
  if (seconds > 0.0f) co_yield WaitForSeconds(seconds);
  task();
}

Steps TimerTaskImp(Action task, float interval, int32_t calls, float start_delay) {
  if (start_delay > 0.0f) co_yield WaitForSeconds(start_delay);
  while (calls > 0 || calls == EngineRoutine::kForever) {
    task();
    if (calls > 0 && --calls == 0) break;
    co_yield WaitForSeconds(interval);
  }
}

Steps DoUntilImp(Delegate<bool()> task) {
  while (!task()) co_yield nullptr;
}

}  // namespace

std::shared_ptr<EngineRoutine> EngineRoutine::StartRoutine(Host component, Steps iterator,
                                                           ExceptionHandler exceptionHandler) {
  auto routine = New<EngineRoutine>(std::move(iterator), std::move(exceptionHandler));
  if (component) routine->Handle = component->StartRoutine(routine->EnumerableRun());

  // A stopped routine lets go of its iterators, which pin objects that may in turn hold the routine.
  if (routine->Handle) {
    routine->Handle->WhenDone(BindWeak(routine, &EngineRoutine::Unwind));
  } else {
    routine->Unwind();
  }
  return routine;
}

void EngineRoutine::ProcessNextFrame(Host component, Action task, int32_t frameDelay) {
  if (component) component->StartRoutine(NextFrameTaskImp(std::move(task), frameDelay));
}

void EngineRoutine::ProcessDelay(Host component, float delay_time, Action task) {
  if (component && task) component->StartRoutine(DelayTimeTaskImp(std::move(task), delay_time));
}

RoutineHandle EngineRoutine::ProcessTimerTask(Host component, float delay_time, Action task, int32_t timers) {
  return ProcessTimerTaskWithDelay(component, delay_time, std::move(task), timers, 0.0f);
}

RoutineHandle EngineRoutine::ProcessTimerTaskWithDelay(Host component, float delay_time, Action task, int32_t timers,
                                                       float DelayStart) {
  if (!component || !task) return nullptr;
  return component->StartRoutine(TimerTaskImp(std::move(task), delay_time, timers, DelayStart));
}

void EngineRoutine::ProcessUntil(Host component, Delegate<bool()> task) {
  if (component && task) component->StartRoutine(DoUntilImp(std::move(task)));
}

}  // namespace RQFrame
