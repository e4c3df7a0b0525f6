#include "devtools/frames/FrameRateView.h"

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "devtools/frames/FrameBudget.h"

namespace RQFrame {
namespace {

constexpr int kFramesUntilReset = 200;

}  // namespace

RQ_CLASS(FrameRateView, Component)
    .Field("updateRate", &FrameRateView::updateRate)
    .Field("txt_fps", &FrameRateView::txt_fps)
    .Field("txt_over", &FrameRateView::txt_over)
    .Field("background", &FrameRateView::background)
    .Field("btn_reset", &FrameRateView::btn_reset);

void FrameRateView::setInteractable(bool v) {
  btn_reset->GetSceneObject()->SetActive(v);
  background->SetEnabled(v);
}

void FrameRateView::OnStarted() { btn_reset->Clicked += Bind(this, &FrameRateView::Reset); }

void FrameRateView::OnFrame() {
  CountFrame();
  if (counters_.WindowTime > updateRate && counters_.OverFrames > 0) Report();
  if (counters_.Frames > kFramesUntilReset) Reset();
}

void FrameRateView::CountFrame() {
  ++counters_.Frames;
  ++counters_.WindowFrames;
  counters_.WindowTime += Time::UnscaledDelta();

  const float excess = FrameBudget::Excess();
  if (excess <= 0.0f) return;
  ++counters_.OverFrames;
  counters_.OverTime += excess;
  counters_.MaxOverTime = std::max(counters_.MaxOverTime, excess);
}

void FrameRateView::Report() {
  const float mean_frame = counters_.WindowTime / static_cast<float>(counters_.WindowFrames);
  const float mean_excess = counters_.OverTime / static_cast<float>(counters_.OverFrames);
  if (txt_fps) txt_fps->SetText(NumberText(1.0f / mean_frame, "N1"));
  if (txt_over) {
    txt_over->SetText(Format("{0}/{1}(ms)", FrameBudget::WholeMilliseconds(mean_excess),
                             FrameBudget::WholeMilliseconds(counters_.MaxOverTime)));
  }
  counters_.WindowTime = 0.0f;
  counters_.WindowFrames = 0;
}

}  // namespace RQFrame
