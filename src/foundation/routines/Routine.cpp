#include "foundation/routines/Routine.h"

#include "engine/loop/Time.h"

namespace RQFrame {

std::shared_ptr<Routine> Routine::StartRoutine(Steps iterator, ExceptionHandler exceptionHandler) {
  return iterator ? New<Routine>(std::move(iterator), std::move(exceptionHandler)) : nullptr;
}

Steps Routine::WaitSeconds(float seconds) {
  for (; seconds > 0.0f; seconds -= Time::Delta()) co_yield nullptr;
}

Steps Routine::WaitForNumberOfFrames(uint32_t frames) {
  for (; frames > 0; --frames) co_yield nullptr;
}

Routine::Routine(Steps iterator, ExceptionHandler exceptionHandler) : exception_handler_(std::move(exceptionHandler)) {
  if (iterator) enumerators_.push_back(std::move(iterator));
}

void Routine::Run() {
  const auto pin = weak_from_this().lock();  // a step may drop the last reference to its routine
  while (const auto wait = NextWait()) {
    if (wait->GetKind() == Yield::Kind::NextFrame) return;
  }
}

void Routine::RunUntilIsFinished() {
  const auto pin = weak_from_this().lock();
  while (!is_finished_ && !is_suspended_) Run();
}

Steps Routine::EnumerableRun() {
  while (auto wait = NextWait()) co_yield std::move(*wait);
}

void Routine::Unwind() {
  // Innermost first, as a call stack unwinds. A local's destructor may reach this routine again.
  for (auto stack = std::exchange(enumerators_, {}); !stack.empty();) stack.pop_back();
}

std::optional<Yield> Routine::NextWait() {
  while (!is_finished_ && !is_suspended_ && !enumerators_.empty()) {
    const Steps top = enumerators_.back();
    const bool goes_on = Advance(top);
    if (enumerators_.empty()) break;  // unwound during the step
    if (!goes_on) {
      enumerators_.pop_back();
      continue;
    }
    Yield yielded = top.Current();
    if (!yielded.Nested()) return yielded;
    enumerators_.push_back(yielded.Nested());
  }
  if (enumerators_.empty()) is_finished_ = true;
  return std::nullopt;
}

bool Routine::Advance(const Steps& iterator) {
  try {
    return iterator.MoveNext();
  } catch (...) {
    if (!exception_handler_) throw;
    last_exception_ = std::current_exception();
  }
  is_finished_ = true;
  Unwind();
  exception_handler_(*this, RoutineExceptionEventArgs(last_exception_));
  return false;
}

}  // namespace RQFrame
