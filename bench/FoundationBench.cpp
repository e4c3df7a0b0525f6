#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "foundation/events/EventCenter.h"
#include "foundation/routines/Routine.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

constexpr int kJobs = 100'000;
constexpr int kSmallBatch = 1'000;

const Testing::TestSystem& System() {
  static const Testing::TestSystem system;
  return system;
}

/// Posts and runs `kJobs` jobs, `Batch` at a time. The clock stands still, so one run empties the queue.
template <int Batch>
void PostAndRunTasks(benchmark::State& state) {
  const auto owner = System().Root();
  Time::UseSteppedClock();
  TaskQueue queue;
  queue.OnLateFrame();
  int ran = 0;
  const Action job = [&] { ++ran; };

  for (auto _ : state) {
    for (ran = 0; ran < kJobs;) {
      for (int posted = 0; posted < Batch; ++posted) queue.PostTask(owner, "job", job, posted % 3 * 100);
      queue.OnLateFrame();
    }
  }
}

/// Hands over and runs `kJobs` actions, `Batch` to a frame.
template <int Batch>
void HandOver(benchmark::State& state) {
  const auto& system = System();
  int ran = 0;
  for (auto _ : state) {
    for (ran = 0; ran < kJobs; Testing::RunFrames()) {
      for (int added = 0; added < Batch; ++added) system->AddTaskInMainThread([&] { ++ran; });
    }
  }
}

void IdlePump(benchmark::State& state) {
  System();
  Testing::RunFrames(2);
  Bench::CountAllocations(state, [] { Testing::RunFrames(); });
}

/// One trigger over 1000 targets, of which every tenth listens to the name.
void Trigger(benchmark::State& state) {
  EventCenter center;
  int heard = 0;
  for (int target = 0; target < 1000; ++target) {
    center.listen(target % 10 == 0 ? "LEVEL_UP" : "LOGIN", [&](EventListArgs&) { ++heard; }, New<Object>());
  }
  for (auto _ : state) center.trigger("LEVEL_UP", 1, 2.0f);
}

void RoutineStep(benchmark::State& state) {
  const auto routine = Routine::StartRoutine(Routine::WaitForNumberOfFrames(UINT32_MAX));
  for (auto _ : state) routine->Run();
}

BENCHMARK(PostAndRunTasks<kJobs>)->Name("TaskQueue");
BENCHMARK(PostAndRunTasks<kSmallBatch>)->Name("TaskQueue/yardstick");
BENCHMARK(HandOver<kJobs>)->Name("HandOver");
BENCHMARK(HandOver<kSmallBatch>)->Name("HandOver/yardstick");
BENCHMARK(IdlePump);
BENCHMARK(Trigger);
BENCHMARK(RoutineStep);

}  // namespace
}  // namespace RQFrame
