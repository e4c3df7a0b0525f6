#include <benchmark/benchmark.h>

#include "actions/Actions.h"
#include "actions/RQActionBehaviour.h"
#include "bench/Allocations.h"
#include "support/Frames.h"

namespace RQAction {
namespace {

constexpr int kNodes = 10'000;
constexpr float kFrame = 1 / 60.0f;
constexpr float kDuration = 1e5f;  // longer than any run, and still short enough for a float to count its frames
constexpr float kMidway = 3e4f;
constexpr CCPoint kDelta(1e6f, 5e5f);

/// `Passes` passes over `Count` nodes, each with a sine-eased move that is written through to its transform.
template <int Count, int Passes>
void EasedMoves(benchmark::State& state) {
  const auto root = SceneObject::Create("root");
  for (int index = 0; index < Count; ++index) {
    const auto node = New<CCNode>();
    node->CombineSceneObject(SceneObject::Create("object", root->GetTransform()));
    node->RunAction(New<CCEaseSineInOut>(New<CCMoveBy>(kDuration, kDelta)));
  }
  CCActionManager& manager = *RQActionBehaviour::GetActionManagerInstance();
  for (const float dt : {0.0f, kMidway}) manager.Update(dt);

  Bench::CountAllocations(state, [&] {
    for (int pass = 0; pass < Passes; ++pass) manager.Update(kFrame);
  });

  RQActionBehaviour::Clear();
  DestroyNow(root);
  Testing::RunFrames();
}

void PlainEasedMoves(benchmark::State& state) {
  struct Move {
    float elapsed = kMidway;
    float duration = kDuration;
    CCPoint start;
    CCPoint delta = kDelta;
  };
  std::vector<Move> moves(kNodes);
  std::vector<CCPoint> positions(kNodes);
  for (auto _ : state) {
    for (int index = 0; index < kNodes; ++index) {
      Move& move = moves[index];
      move.elapsed += kFrame;
      const float time = Clamp01(move.elapsed / move.duration);
      positions[index] = move.start + move.delta * (-0.5f * (Precise::Cos(time * MathHelper::Pi) - 1));
    }
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
}

/// `Passes` updates of `Count` nodes, each with an update callback and a timer that fires every tenth frame.
template <int Count, int Passes>
void Timers(benchmark::State& state) {
  int calls = 0;
  for (int index = 0; index < Count; ++index) {
    const auto node = New<CCNode>();
    node->ScheduleUpdate();
    node->Schedule([&calls](float) { ++calls; }, 10 * kFrame);
  }
  CCScheduler& scheduler = *RQActionBehaviour::GetSchedulerInstance();
  Bench::CountAllocations(state, [&] {
    for (int pass = 0; pass < Passes; ++pass) scheduler.update(kFrame);
  });
  RQActionBehaviour::Clear();
}

/// `Bursts` times, `Count` one-shot timers are put on one node and all fire in the same frame.
template <int Count, int Bursts>
void DelaysOnOneNode(benchmark::State& state) {
  const auto node = New<CCNode>();
  for (auto _ : state) {
    for (int burst = 0; burst < Bursts; ++burst) {
      for (int index = 0; index < Count; ++index) node->ScheduleOnce([](float) {}, kFrame);
      for (int frame = 0; frame < 2; ++frame) node->Scheduler()->update(kFrame);
    }
  }
}

BENCHMARK(EasedMoves<kNodes, 1>)->Name("ActionStep");
BENCHMARK(PlainEasedMoves)->Name("ActionStep/yardstick");
BENCHMARK(EasedMoves<100'000, 1>)->Name("ActionStepGrowth");
BENCHMARK(EasedMoves<1'000, 100>)->Name("ActionStepGrowth/yardstick");
BENCHMARK(Timers<10'000, 1>)->Name("SchedulerGrowth");
BENCHMARK(Timers<1'000, 10>)->Name("SchedulerGrowth/yardstick");
BENCHMARK(DelaysOnOneNode<10'000, 1>)->Name("DelayBurstGrowth");
BENCHMARK(DelaysOnOneNode<1'000, 10>)->Name("DelayBurstGrowth/yardstick");

}  // namespace
}  // namespace RQAction
