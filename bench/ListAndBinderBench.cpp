/*
 * Measures two parts of the user interface: scrolling a pooled list, and carrying a model's change
 * to its labels. The list is compared with a shorter one that scrolls in the same way, so the
 * times should differ only by what depends on length. The labels are updated either through
 * binders that watch the model or by setting their texts directly.
 */
#include <benchmark/benchmark.h>

#include "assets/pools/SceneObjectPoolManager.h"
#include "base/reflection/Register.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "ui/binding/ObservableObject.h"
#include "ui/binding/RQTextBinder.h"
#include "ui/list/FlexibleList.h"

namespace RQFrame {
namespace {

/// One frame in which a pooled list of measured items has scrolled by a row. Whatever its length, it sweeps the same
/// number of rows about its middle.
template <int Items>
void ListScroll(benchmark::State& state) {
  // Has to match the height of 64 in the row template below.
  constexpr float kRowHeight = 64.0f;
  constexpr int kSweep = 400;
  const auto canvas = Testing::MakeCanvas();
  const auto row = Testing::TemplateFromJson(R"({"anchor": "top", "size": [0, 64], "Image": {}})");
  const auto list = Testing::InstantiateJson(R"({"anchor": "fill", "pivot": [0.5, 1], "FlexibleList": {"extents": 128},
      "ScrollView": {"Content": "Content"}, "children": {"Content": {"anchor": "fill-top"}}})",
                                             canvas)
                        ->GetComponent<FlexibleList>();
  // Binding does nothing, so that filling in the content of a row does not blur the cost of
  // scrolling.
  const auto bind = [](Handle<Component>, const Value&) {};
  list->SetProvider(
      New<FlexibleList::ContentProviderWrapper>(row->GetComponent<Graphic>(), bind)->ItemSize(kRowHeight));
  list->pool = list->poolManager();
  for (int number = 0; number < Items; ++number) list->AddItem(number);
  Testing::RunFrames(2);

  const auto content = list->scrollView()->Content;
  int frame = 0;
  for (auto _ : state) {
    // The offset runs from 400 down to 0 and back up, one row per frame: frame 0 gives 400, frame
    // 400 gives 0, frame 799 gives 399 and frame 800 gives 400 again. With 1,000 items the top row
    // stays between 500 and 900, clear of both ends.
    const int top_row = Items / 2 + std::abs(frame++ % (2 * kSweep) - kSweep);
    content->SetAnchoredPosition({0.0f, static_cast<float>(top_row) * kRowHeight});
    Testing::RunFrames();
  }
  DestroyNow(canvas->GetSceneObject());
}

class Score : public ObservableObject {
 public:
  int Points() const { return points_; }
  void SetPoints(int points) { Set(points_, points); }

 private:
  int points_ = 0;
};
// The name has to equal the MemberName in the label's template.
RQ_CLASS(Score, ObservableObject).Property("Points", &Score::Points);

/// One change of a model that 200 labels show: through their binders, or written to them by hand.
template <bool ThroughBinders>
void ModelToLabels(benchmark::State& state) {
  const auto root = SceneObject::Create();
  const auto label =
      Testing::TemplateFromJson(R"({"Text": {}, "RQTextBinder": {"LabelBinding": {"MemberName": "Points"}}})");
  const auto score = New<Score>();
  for (int count = 0; count < 200; ++count) {
    Instantiate(label, root->GetTransform())->GetComponent<RQTextBinder>()->SetModel(score);
  }

  // Collected once, before the timing, so the direct variant does not pay for the search.
  const auto texts = root->GetComponentsInChildren<Text>();
  int points = 0;
  for (auto _ : state) {
    // A new number per iteration, starting at 1 where the model holds 0, so that a write always
    // changes the value.
    ++points;
    if constexpr (ThroughBinders) {
      score->SetPoints(points);
    } else {
      for (const auto& text : texts) text->SetText(std::to_string(points));
    }
  }
  DestroyNow(root);
}

BENCHMARK(ListScroll<100'000>)->Name("ListScroll");
BENCHMARK(ListScroll<1'000>)->Name("ListScroll/yardstick");
BENCHMARK(ModelToLabels<true>)->Name("ModelToLabels");
BENCHMARK(ModelToLabels<false>)->Name("ModelToLabels/yardstick");

}  // namespace
}  // namespace RQFrame
