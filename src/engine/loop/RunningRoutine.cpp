#include "engine/loop/RunningRoutine.h"

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

/// Ten frames of 0.1 s must end a wait of 1 s, though neither number is exact in a float.
constexpr double kTolerance = 1e-6;

struct Routines {
  std::vector<RoutineHandle> InStartOrder;
  uint64_t EndOfFrameRound = 0;

  /// Visits the routines that exist now; those that a visit starts have had their step.
  void ForEach(const auto& visit) {
    for (size_t index = 0, count = InStartOrder.size(); index < count; ++index) visit(*InStartOrder[index]);
  }
};

}  // namespace

RunningRoutine::RunningRoutine(Steps steps, std::string name) : name_(std::move(name)), stack_{std::move(steps)} {}

void RunningRoutine::ResumeDue() {
  ProcessWide<Routines>().ForEach([](RunningRoutine& routine) {
    bool is_due = false;
    if (!Guarded([&] { is_due = routine.IsDue(); })) routine.Stop();
    if (is_due) routine.Resume();
  });
}

void RunningRoutine::ResumeAtEndOfFrame() {
  Routines& routines = ProcessWide<Routines>();
  const uint64_t round = ++routines.EndOfFrameRound;
  routines.ForEach([round](RunningRoutine& routine) {
    if (routine.wait_.GetKind() == Yield::Kind::EndOfFrame && routine.wait_round_ < round) routine.Resume();
  });
  std::erase_if(routines.InStartOrder, [](const RoutineHandle& routine) { return routine->is_over_; });
}

void RunningRoutine::StopAll() {
  for (const RoutineHandle& routine : std::exchange(ProcessWide<Routines>().InStartOrder, {})) routine->Stop();
}

void RunningRoutine::Start() {
  ProcessWide<Routines>().InStartOrder.push_back(Shared(this));
  Resume();
}

void RunningRoutine::Stop() {
  is_over_ = true;
  if (is_stepping_) return;  // Resume comes back here after the step
  wait_ = {};
  // Innermost first, as a call stack unwinds. A local's destructor may reach this routine again.
  for (auto stack = std::exchange(stack_, {}); !stack.empty();) stack.pop_back();
  Complete();
}

void RunningRoutine::Resume() {
  if (is_over_ || is_stepping_) return;
  bool goes_on = false;
  is_stepping_ = true;
  wait_ = {};
  Guarded([&] { goes_on = Advance(); });
  is_stepping_ = false;
  ran_to_end_ = !goes_on && !is_over_;
  if (!goes_on || is_over_) Stop();
}

bool RunningRoutine::Advance() {
  while (!stack_.empty() && !is_over_) {
    if (!stack_.back().MoveNext()) {
      stack_.pop_back();
      continue;
    }
    Yield yielded = stack_.back().Current();
    const auto* other = Cast<RunningRoutine>(yielded.AwaitedOperation().get());
    if (yielded.Nested()) {
      stack_.push_back(yielded.Nested());
    } else if (!other || !other->IsDone()) {
      Await(std::move(yielded));
      return true;
    }
  }
  return false;
}

void RunningRoutine::Await(Yield wait) {
  wait_ = std::move(wait);
  wait_frame_ = Time::FrameCount();
  wait_round_ = ProcessWide<Routines>().EndOfFrameRound;
  wake_time_ = (wait_.GetKind() == Yield::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + wait_.Seconds();

  // Waiting for a routine that runs to its end costs no frame, whichever of the two was started first.
  if (auto* other = Cast<RunningRoutine>(wait_.AwaitedOperation().get())) {
    other->WhenDone(BindWeak(this, [this, other] {
      if (other->ran_to_end_) Resume();
    }));
  }
}

bool RunningRoutine::IsDue() const {
  if (is_over_ || wait_frame_ == Time::FrameCount()) return false;
  switch (wait_.GetKind()) {
    case Yield::Kind::Seconds:
      return !(Time::Now() + kTolerance < wake_time_);
    case Yield::Kind::UnscaledSeconds:
      return !(Time::UnscaledNow() + kTolerance < wake_time_);
    case Yield::Kind::Operation:
      return wait_.AwaitedOperation()->IsDone();
    case Yield::Kind::EndOfFrame:
      return false;
    default:
      return true;
  }
}

}  // namespace Engine
