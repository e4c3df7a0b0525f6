/*
 * Measures what the frame loop spends on 10,000 components. Components with a frame hook are set
 * against bare virtual calls on plain objects, and components without one against a scene that
 * holds nothing but its root.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "support/Frames.h"

namespace Engine {
namespace {

constexpr int kObjects = 10'000;

class Ticker : public Component {
 protected:
  void OnFrame() override { ++ticks_; }

 private:
  int ticks_ = 0;
};

struct PlainTicker {
  virtual ~PlainTicker() = default;
  virtual void OnFrame() { ++Ticks; }
  int Ticks = 0;
};

template <class T, int Count>
void FrameOf(benchmark::State& state) {
  const auto root = SceneObject::Create("root");
  for (int index = 0; index < Count; ++index) Testing::Spawn<T>("object", root->GetTransform());
  // One frame goes by first, so that work done only once for new objects is not measured.
  Testing::RunFrames();

  Bench::CountAllocations(state, [] { FrameLoop::Step(Testing::kFrameSeconds); });

  DestroyNow(root);
  Testing::RunFrames();
}

void PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainTicker>> tickers(kObjects);
  // Hiding the pointer from the optimiser keeps it from working out the concrete type and
  // replacing the virtual call with a direct one.
  for (auto& ticker : tickers) benchmark::DoNotOptimize(ticker = std::make_unique<PlainTicker>());
  for (auto _ : state) {
    for (const auto& ticker : tickers) ticker->OnFrame();
  }
}

BENCHMARK(FrameOf<Ticker, kObjects>)->Name("Frame");
BENCHMARK(PlainVirtualCalls)->Name("Frame/yardstick");
BENCHMARK(FrameOf<Component, kObjects>)->Name("FrameWithoutHooks");
BENCHMARK(FrameOf<Component, 0>)->Name("FrameWithoutHooks/yardstick");

}  // namespace
}  // namespace Engine
