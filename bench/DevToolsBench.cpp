/*
 * Measures how long it takes to unfold a row with many children in the two scene trees of the
 * developer tools. Both benchmarks build a scene with one parent, find the row that stands for it,
 * and pass TimeExpanding a function that flips the row between folded and unfolded. As the same
 * call does both, the row has to be folded when the timing starts.
 */
#include <benchmark/benchmark.h>

#include "devtools/inspector/ZSceneTreeNode.h"
#include "devtools/tree/ProfilerTreeItem.h"
#include "devtools/tree/ProfilerTreeNode.h"
#include "support/Frames.h"
#include "support/systems/DevTools.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr int kRowsPerIteration = 1000;

/// The only root of a new scene.
void MakeParentOf(int children) {
  Scene::Open("expanding", SceneMode::Replace);
  const auto parent = SceneObject::Create("parent")->GetTransform();
  for (int index = 0; index < children; ++index) Spawn<Image>("child", parent);
}

/// Times the expansion with the frame that lays its rows out, and not the folding.
void TimeExpanding(benchmark::State& state, int children, const auto& expand_or_fold) {
  for (auto _ : state) {
    // Either size unfolds 1,000 rows per iteration: once with 1,000 children, ten times with 100.
    for (int rows = 0; rows < kRowsPerIteration; rows += children) {
      expand_or_fold();
      RunFrames();
      state.PauseTiming();
      // The second flip folds the row again, unmeasured, so that the next round starts from the
      // same state.
      expand_or_fold();
      RunFrames();
      state.ResumeTiming();
    }
  }
  FrameLoop::Shutdown();
}

template <int Children>
void ExpandTreeRow(benchmark::State& state) {
  MakeParentOf(Children);
  const auto overlay = OpenDebugOverlay();
  overlay->GetComponentInChildren<ProfilerTreeItem>()->tog_tree->SetIsOn(true);
  RunFrames();
  // Looked up only after the tree is switched on and a frame has run.
  const auto toggle = overlay->GetComponentInChildren<ProfilerTreeNode>()->tog_children;
  TimeExpanding(state, Children, [&] { toggle->SetIsOn(!toggle->IsOn()); });
}

template <int Children>
void ExpandInspectorRow(benchmark::State& state) {
  MakeParentOf(Children);
  const auto row = OpenSceneInspector()->GetComponentInChildren<ZSceneTreeNode>();
  // An even number of clicks, so the row ends up folded again, as TimeExpanding expects.
  for (int click = 0; click < 2; ++click) row->ExpandOrFoldout();  // fills the pool
  TimeExpanding(state, Children, [&] { row->ExpandOrFoldout(); });
}

BENCHMARK(ExpandTreeRow<1000>)->Name("ExpandTreeRow")->Unit(benchmark::kMillisecond);
BENCHMARK(ExpandTreeRow<100>)->Name("ExpandTreeRow/yardstick")->Unit(benchmark::kMillisecond);
BENCHMARK(ExpandInspectorRow<1000>)->Name("ExpandInspectorRow")->Unit(benchmark::kMillisecond);
BENCHMARK(ExpandInspectorRow<100>)->Name("ExpandInspectorRow/yardstick")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace RQFrame
