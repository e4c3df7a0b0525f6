/*
 * Plays the same short tour of the game's screens over and over and demands that neither the
 * number of components nor the heap grows. A round shows a stage, opens a panel, two dialogs, a
 * toast and a waiting sign, and then closes some of them or leaves them for the next stage to take
 * down. The test plays some rounds to warm up, measures, plays on and measures again.
 */
#include <gtest/gtest.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "foundation/log/Diagnostic.h"
#include "soak/Soak.h"
#include "stage/runner/Transition.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/Waiting.h"
#include "ui/tips/UIOverlay.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr char kScreen[] = R"({"anchor": "fill", "children": {
  "Ground": {"use": "@ui/common.quab/Ground"},
  "Title": {"use": "@ui/common.quab/Heading", "Text": {"Text": "A screen"}},
  "Go": {"use": "@ui/common.quab/Button"}}})";
constexpr char kPanel[] = R"({"anchor": "fill", "children": {
  "Box": {"use": "@ui/common.quab/Panel", "Image": {"Sprite": "@Art"}},
  "Busy": {"use": "@ui/common.quab/Spinner"}}})";

#if __has_feature(address_sanitizer)
constexpr int64_t kSlackBytes = 256;
int64_t HeapBytes() { return __sanitizer_get_current_allocated_bytes(); }
#else
constexpr int64_t kSlackBytes = 32 * 1024;  // what a thread has freed and keeps at hand counts as in use
// Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the two are
// added.
int64_t HeapBytes() { return mallinfo2().uordblks + mallinfo2().hblkhd; }
#endif

size_t ComponentCount() { return Scene::FindAll<Component>(Inactive::Include).size(); }

class Rounds : public testing::Test {
 protected:
  Rounds() {
    UseScreen(134, 75);
    ui_.Load<Shader>("shaders.quab", "RQMobileBlur");
  }

  /// What varies comes round again every six rounds.
  void PlayRound(int round) {
    // This choice alternates every two rounds and the clean-up below every three, so rounds 0 to 5
    // cover each combination once: round 3 shows the Lobby without a load and leaves the panel and
    // dialog open.
    const bool loads_scene = round % 2 == 0;
    SystemManager::showStage(loads_scene ? "Login" : "Lobby", loads_scene, "screen.quab|Screen");
    Pass(2.0);
    const auto stage = ui_.Stage().As<RQStage>();
    ASSERT_TRUE(stage && stage->Loaded() && stage->panelRoot->PanelObject());

    const auto panel = stage->AddPanel("panel.quab|Panel");
    const auto of_stage = DialogUtils::ShowTxtDialog("Sure?", true, nullptr, nullptr, false, /*isBlurBg=*/true);
    const auto of_system = DialogUtils::ShowConfirmDialog("Done", true, nullptr, true, /*isBlurBg=*/false);
    UIOverlay::Instance()->ShowCommonTips("A toast", true, 0.5f);
    Pass(0.5);
    ASSERT_TRUE(panel->PanelObject() && of_stage->IsInited && of_system->IsInited);
    DrawFrame();
    of_system->Dispose();
    Waiting::NotifyShow(0.0f, 1.0f);

    // In some rounds the next stage has to take these with it, the last while it is still loading.
    if (round % 3 == 0) {
      // Nothing waits for this panel: the round ends here, and the next one begins with showStage.
      stage->AddPanel("late.quab|Late");
    } else {
      of_stage->Dispose();
      panel->Close();
      Pass(2.0);
    }
  }

  // The time is cut into eight frames, so Pass(2.0) runs frames of 0.25 seconds.
  void Pass(double seconds) {
    constexpr int kFrames = 8;
    ui_.Settle();
    RunFrames(kFrames, seconds / kFrames);
  }

  TestUI ui_{{{"bundles/screen.quab/Screen.template.json", kScreen},
              {"bundles/panel.quab/Panel.template.json", kPanel},
              {"bundles/panel.quab/Art.shapes", R"({"Size": [16, 16], "Shapes": [{"Radius": 4}]})"},
              {"bundles/late.quab/Late.template.json", R"({"anchor": "fill"})"}}};
};

TEST_F(Rounds, OfStagePanelAndPopUpLeaveObjectsAndMemoryFlat) {
  // Caches, pools and the lists that they are kept in reach their size in the first rounds.
  constexpr int kWarmUp = 12;
  const int rounds = IsLongSoak() ? 1002 : 12;
  for (int round = 0; round < kWarmUp; ++round) ASSERT_NO_FATAL_FAILURE(PlayRound(round));
  const size_t components = ComponentCount();
  Diagnostic::Flush();
  const int64_t bytes = HeapBytes();

  for (int round = 0; round < rounds; ++round) {
    ASSERT_NO_FATAL_FAILURE(PlayRound(round));
    // Only after a full cycle of six is the state comparable to the one measured, which followed
    // warm-up round 11. Both lengths, 12 and 1002, are multiples of six, so the heap too is
    // compared at that point.
    if (round % 6 == 5) ASSERT_EQ(ComponentCount(), components) << "after round " << round;
  }
  Diagnostic::Flush();
  const int64_t growth = HeapBytes() - bytes;
  EXPECT_LE(growth, kSlackBytes);
  std::printf("Figures: %d rounds: %zu components throughout; the heap of %ld bytes grew by %ld\n", rounds, components,
              bytes, growth);
}

}  // namespace
}  // namespace RQFrame
