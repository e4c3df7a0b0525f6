/*
 * Runs a measurement as a routine: each step calls `doTestStep`, shows its cost and waits for the
 * next frame, and the mean comes last. The two subclasses differ in whether they collect renderers
 * or graphics below the target, and in the `SceneProfiler` function they call. All steps of a run
 * draw into one texture.
 */
#include "devtools/tree/items/NodeItemCap.h"

#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "devtools/profilers/SceneProfiler.h"
#include "engine/app/Screen.h"
#include "engine/ui/graphics/RawImage.h"

namespace RQFrame {
namespace {

constexpr int kSteps = 10;
// Passes for each of a step's two timings, so a full run makes 10 * 2 * 300 = 6000.
constexpr int kRepetitions = 300;
constexpr int kDepthBits = 8;
constexpr float kMillisecondsPerSecond = 1000.0f;

}  // namespace

RQ_CLASS(NodeItemCap, NodeItemBase).Field("btn_test", &NodeItemCap::btn_test).Field("txt_test", &NodeItemCap::txt_test);
RQ_CLASS(TreeItemRenderCap, NodeItemCap);
RQ_CLASS(TreeItemUICap, NodeItemCap);

void NodeItemCap::OnStarted() {
  btn_test->Clicked += Bind(this, [this] {
    if (Target()) StartRoutine(RunTest(kSteps));
  });
}

Steps NodeItemCap::RunTest(int steps) {
  const auto texture = RequireTexture();
  float total = 0.0f;
  for (int step = 0; step < steps; ++step) {
    // The target can be destroyed between frames; the run then ends with the last single cost on
    // display.
    if (!Target()) co_return;
    const float cost = doTestStep(texture);
    txt_test->SetText(NumberText(cost, "N3"));
    total += cost;
    co_yield nullptr;
  }
  // Divides by the number of steps, so `steps` must be above 0.
  txt_test->SetText(NumberText(total / static_cast<float>(steps), "N3"));
}

std::shared_ptr<RenderTexture> NodeItemCap::RequireTexture() {
  const auto preview = btn_test->TargetGraphic().As<RawImage>();
  // A later click finds the texture set below here, and does not request another.
  if (auto shown = Cast<RenderTexture>(preview->GetTexture())) return shown;
  temporary_ = RenderTexture::GetTemporary(Screen::Width(), Screen::Height(), kDepthBits);
  preview->SetTexture(temporary_);
  return temporary_;
}

bool TreeItemRenderCap::checkEnable(Handle<SceneObject> target) const { return Has<Renderer>(target); }

float TreeItemRenderCap::doTestStep(const std::shared_ptr<RenderTexture>& rt) {
  // Collected anew in each step, since the subtree can change between frames.
  const auto renderers = Target()->GetComponentsInChildren<Renderer>();
  // A cost of 0.0021 s becomes 2.1 ms, and stays negative if noise made it so.
  return SceneProfiler::dumpRender(renderers, rt, kRepetitions) * kMillisecondsPerSecond;
}

bool TreeItemUICap::checkEnable(Handle<SceneObject> target) const { return Has<Graphic>(target); }

float TreeItemUICap::doTestStep(const std::shared_ptr<RenderTexture>& rt) {
  const auto graphics = Target()->GetComponentsInChildren<Graphic>();
  return SceneProfiler::dumpUI(graphics, rt, kRepetitions) * kMillisecondsPerSecond;
}

}  // namespace RQFrame
