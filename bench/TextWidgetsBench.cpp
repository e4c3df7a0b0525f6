/*
 * Checks that two operations do not get slower out of proportion as their input grows. The scroll
 * makes the same one-cell step in a list of 100,000 entries and in one of 1,000. The markup
 * searches cover 10,000 tag groups, either in one text or as 100 passes over a text of 100.
 */
#include <benchmark/benchmark.h>

#include "support/Content.h"
#include "support/Frames.h"
#include "widgets/lists/UICircularScrollView.h"
#include "widgets/text/Markup.h"

namespace RQFrame {
namespace {

// The view is 600 wide and a cell 50, so about 12 cells are visible however long the list is.
constexpr char kList[] = R"({"size": [600, 100], "ScrollView": {"Content": "Content"}, "UICircularScrollView": {},
  "children": {"Content": {"anchor": "top-left", "size": [0, 0], "children": {
    "Cell": {"anchor": "bottom-left", "pivot": [0, 1], "size": [50, 100]}}}}})";

/// One scroll step, by one cell, in the middle of a list.
template <int Entries>
void CircularScroll(benchmark::State& state) {
  const auto root = Testing::InstantiateJson(kList);
  const auto list = root->GetComponent<UICircularScrollView>();
  const auto view = root->GetComponent<ScrollView>();
  // The callback does next to nothing, which leaves the list's own work to be measured.
  list->Init([](Handle<SceneObject>, int number) { benchmark::DoNotOptimize(number); });
  list->ShowList(Entries, 0);
  int step = 0;
  for (auto _ : state) {
    // With 100,000 entries the position starts at -50 * 50,000 = -2,500,000 and moves on by one
    // cell each time. After 256 positions it jumps back to the start, so it stays near the middle.
    view->Content->SetAnchoredPosition({-50.0f * static_cast<float>(Entries / 2 + step++ % 256), 0.0f});
    view->ValueChanged({});
  }
  DestroyNow(root);
  Testing::RunFrames();
}

constexpr int kManyTags = 10'000;
constexpr int kFewTags = 100;

/// Every search over tags that lack only their ends; the same number of them in one text or in many.
template <int Tags>
void UnclosedMarkup(benchmark::State& state) {
  std::string text;
  for (int count = 0; count < Tags; ++count) {
    text += "<u><font click=a url=b>c</font> <a href=d>e <quad name=f size=20 width=1 <quad sprite=g size=20 >";
  }
  for (auto _ : state) {
    for (int round = 0; round < kManyTags / Tags; ++round) {
      for (const auto find :
           {Markup::FindClickLinks, Markup::FindAnchors, Markup::FindNamedQuads, Markup::FindSpriteQuads}) {
        benchmark::DoNotOptimize(find(text));
      }
    }
  }
}

BENCHMARK(CircularScroll<100'000>)->Name("CircularScroll");
BENCHMARK(CircularScroll<1'000>)->Name("CircularScroll/yardstick");
BENCHMARK(UnclosedMarkup<kManyTags>)->Name("UnclosedMarkup");
BENCHMARK(UnclosedMarkup<kFewTags>)->Name("UnclosedMarkup/yardstick");

}  // namespace
}  // namespace RQFrame
