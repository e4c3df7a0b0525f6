/*
 * Measures what a canvas of text labels costs per frame when nothing changes and when a single
 * label does. A LabelBoard sets up the canvas and notes the running totals of work and
 * allocations; when it goes out of scope, after the loop, it writes the differences into the
 * benchmark's counters. It therefore has to be built before the loop and outlive it.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/text/Text.h"
#include "support/Frames.h"

namespace Engine {
namespace {

constexpr int kLabels = 1'000;
constexpr int kFewLabels = 10;

/// A canvas of labels, which reports what the frames of a benchmark have cost it.
class LabelBoard {
 public:
  LabelBoard(benchmark::State& state, int count) : state_(state), canvas_(Testing::Spawn<Canvas>()) {
    for (int index = 0; index < count; ++index) {
      last_ = Testing::Spawn<Text>("Label", canvas_->GetTransform());
      last_->SetText("Score 0123456789");
    }
    // Twice, so that every list that is kept between frames has its size.
    RunDrawnFrame();
    RunDrawnFrame();
    // The totals only have meaning as differences, so they are noted after the set-up frames,
    // which then do not count.
    work_ = CanvasSystem::Instance().WorkDone();
    allocations_ = Bench::Allocations();
  }

  ~LabelBoard() {
    const auto each = [](uint64_t total) {
      return benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    };
    // Read before the counters are filled in, because adding entries to that map allocates too.
    const uint64_t allocations = Bench::Allocations() - allocations_;
    const CanvasSystem::Totals work = CanvasSystem::Instance().WorkDone();
    state_.counters["allocations"] = each(allocations);
    state_.counters["rebuilds"] = each(work.GraphicsRebuilt - work_.GraphicsRebuilt);
    state_.counters["batchings"] = each(work.CanvasesBatched - work_.CanvasesBatched);
    DestroyNow(canvas_->GetSceneObject());
    Testing::RunFrames();
  }

  /// Everything up to the graphics device.
  void RunDrawnFrame() {
    Testing::RunFrames();
    // Clearing a vector keeps its capacity, so a later frame can fill it without allocating.
    groups_.clear();
    CanvasSystem::Instance().CollectGroups(nullptr, groups_);
  }

  // Alternates between two texts, so that a call always brings a real change: the first text
  // becomes "Score 1", then "Score 2", then "Score 1" again. The board needs at least one label
  // for this.
  void ChangeOneLabel() { last_->SetText(last_->GetText() == "Score 1" ? "Score 2" : "Score 1"); }

 private:
  benchmark::State& state_;
  Handle<Canvas> canvas_;
  Handle<Text> last_;
  std::vector<DrawGroup> groups_;
  CanvasSystem::Totals work_;
  uint64_t allocations_ = 0;
};

template <int Labels>
void UnchangedCanvas(benchmark::State& state) {
  LabelBoard board(state, Labels);
  for (auto _ : state) {
    // Both sizes draw 1,000 labels per iteration: one frame of 1,000, or 100 frames of 10.
    for (int frame = 0; frame < kLabels / Labels; ++frame) board.RunDrawnFrame();
  }
}

template <int Labels>
void OneChangedLabel(benchmark::State& state) {
  LabelBoard board(state, Labels);
  for (auto _ : state) {
    board.ChangeOneLabel();
    Testing::RunFrames();
  }
}

BENCHMARK(UnchangedCanvas<kLabels>)->Name("UnchangedCanvas");
BENCHMARK(UnchangedCanvas<kFewLabels>)->Name("UnchangedCanvas/yardstick");
BENCHMARK(OneChangedLabel<kLabels>)->Name("OneChangedLabel");
BENCHMARK(OneChangedLabel<1>)->Name("OneChangedLabel/yardstick");

}  // namespace
}  // namespace Engine
