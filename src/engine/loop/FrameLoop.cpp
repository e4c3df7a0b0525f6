/*
 * Runs frames on the main thread, each a fixed sequence of posted calls, phases, component hooks
 * and routines. `Step` and `Run` differ in where the time comes from; both set it with
 * `Time::BeginFrame` and then call `RunFrame`. The callbacks, posted calls and settings are shared
 * through one process-wide `Loop`. A frame can't be started from within another, nor `Shutdown` be
 * called there.
 */
#include "engine/loop/FrameLoop.h"

#include <array>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "engine/EngineLog.h"
#include "engine/loop/RunningRoutine.h"
#include "engine/loop/Time.h"
#include "engine/scene/ComponentSchedule.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

constexpr int kDefaultFrameRate = 60;

/// After a stall the game slows down; catching up would take more physics steps than the next frame has time for.
constexpr double kLongestScaledStep = 1.0 / 3.0;

struct Loop {
  // Sized by `Phase::End`, which must therefore stay the last enumerator.
  std::array<Multicast<void()>, static_cast<size_t>(Phase::End) + 1> Phases;
  int TargetFrameRate = -1;
  bool InFrame = false;

  // Guards `Posted` alone, the one member that other threads may touch.
  std::mutex PostedMutex;
  std::vector<Action> Posted;
};

// Empties the list under the lock, but the calls run after it is released. A call may thus `Post`
// again without a deadlock, and the new one waits for the next frame.
std::vector<Action> TakePosted() {
  Loop& loop = ProcessWide<Loop>();
  const std::scoped_lock lock(loop.PostedMutex);
  return std::exchange(loop.Posted, {});
}

void RunPhase(Phase phase) { CallEachGuarded(FrameLoop::At(phase)); }

void RequireNoFrame() {
  if (ProcessWide<Loop>().InFrame) throw InvalidOperationError("a frame is already running");
}

}  // namespace

int FrameLoop::TargetFrameRate() { return ProcessWide<Loop>().TargetFrameRate; }

void FrameLoop::SetTargetFrameRate(int rate) { ProcessWide<Loop>().TargetFrameRate = rate; }

Multicast<void()>& FrameLoop::At(Phase phase) { return ProcessWide<Loop>().Phases.at(static_cast<size_t>(phase)); }

void FrameLoop::Post(Action call) {
  Loop& loop = ProcessWide<Loop>();
  const std::scoped_lock lock(loop.PostedMutex);
  loop.Posted.push_back(std::move(call));
}

void FrameLoop::Step(double seconds) {
  RequireNoFrame();
  Time::UseSteppedClock();
  Time::Spend(seconds);
  Time::BeginFrame(seconds, seconds);
  RunFrame();
}

void FrameLoop::Run(const std::function<bool()>& keep_going) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;

  RequireNoFrame();
  // `previous` starts just before the first frame, whose length is therefore close to zero.
  for (auto previous = Clock::now(); keep_going();) {
    const auto start = Clock::now();
    const double seconds = Seconds(start - std::exchange(previous, start)).count();
    if (Time::IsStepped()) Time::Spend(seconds);
    Time::BeginFrame(seconds, kLongestScaledStep);
    RunFrame();
    // Counted from the start of the frame: at 60 per second, one that took 10 ms sleeps about 6.7
    // ms more, and one that took 20 ms doesn't sleep.
    std::this_thread::sleep_until(start +
                                  Seconds(1.0 / (TargetFrameRate() > 0 ? TargetFrameRate() : kDefaultFrameRate)));
  }
}

void FrameLoop::RunFrame() {
  ProcessWide<Loop>().InFrame = true;
  // Clears the flag even if an exception leaves the frame; otherwise each later frame would be
  // refused.
  const ScopeExit leave([] { ProcessWide<Loop>().InFrame = false; });
  ComponentSchedule& components = ComponentSchedule::Instance();

  for (const Action& call : TakePosted()) Guarded(call);
  RunPhase(Phase::Begin);
  // Repeated after each stage that may add components, so that new ones are started before the
  // next hook runs.
  components.StartPending();
  // May run several times in a frame or not at all. It comes before the input phase, so physics
  // steps see the keys and touches of the previous frame.
  while (Time::NextPhysicsStep()) {
    components.Run(ComponentSchedule::Hook::PhysicsStep);
    RunPhase(Phase::Simulate);
    components.StartPending();
  }
  RunPhase(Phase::Input);
  components.StartPending();
  components.Run(ComponentSchedule::Hook::Frame);
  components.StartPending();
  RunningRoutine::ResumeDue();
  components.StartPending();
  RunPhase(Phase::Animate);
  components.Run(ComponentSchedule::Hook::LateFrame);
  components.StartPending();
  RunPhase(Phase::Layout);
  RunPhase(Phase::Draw);
  components.StartPending();
  RunningRoutine::ResumeAtEndOfFrame();
  Destruction::EndFrame();
  RunPhase(Phase::End);
}

void FrameLoop::Shutdown() {
  RequireNoFrame();
  for (const auto& scene : Scene::All()) scene->Unload();
  RunningRoutine::StopAll();
  // The calls still waiting are dropped without being run, including those posted while scenes and
  // routines were being stopped.
  TakePosted();
  Destruction::EndFrame();
}

}  // namespace Engine
