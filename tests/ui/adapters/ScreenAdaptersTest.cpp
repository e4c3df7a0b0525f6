/*
 * Checks how adapters shift, resize or scale elements for a notch or an unusual screen shape, and
 * how `RQScreenUIScaler` derives its width factor. Elements are built from JSON by `Make` and
 * adapt while they are created, so a test has to set the display first. The inset is measured once
 * and then kept: a later change of the display does not alter it. Expected numbers are in canvas
 * units, 720 to the width of an upright screen.
 */
#include <gmock/gmock.h>

#include "engine/app/Device.h"
#include "engine/app/Screen.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "ui/adapters/RQScreenUIScaler.h"
#include "ui/adapters/SafeAreaRootAdapter.h"
#include "ui/adapters/ScreenBgScaler.h"

namespace RQFrame {
namespace {

using namespace Testing;
using Adapter = SpecialScreenAdapter;

/// 30 units at the top.
void UseNotchedScreen() { Screen::SetDisplay({.Width = 720, .Height = 1440, .InsetTop = 30}); }

Handle<RectTransform> Make(std::string_view json) { return InstantiateJson(json, MakeCanvas())->GetRectTransform(); }

// `Top` is the inset expected in canvas units, while the display's insets are in pixels.
struct InsetCase {
  Display Device;
  float Top;
};
struct InsetTest : testing::TestWithParam<InsetCase> {};

TEST_P(InsetTest, AllLostHeightCountsAtTheTopAndIsMeasuredOnce) {
  const LogCapture log;
  const float top = GetParam().Top;
  Screen::SetDisplay(GetParam().Device);
  const auto root = Make(R"({"anchor": "fill", "margins": 9,
      "SafeAreaRootAdapter": {"fullScreenAdapterOffsetTop": 20, "fullScreenAdapterOffsetBottom": 5}})");
  // The adapter sets the offsets and does not add to them, so the margins of 9 are gone even
  // without a notch. Its own offsets count just where there is an inset: the first case gives -85
  // - 20 = -105 at the top and 5 at the bottom, the sideways one gives 0 for both.
  EXPECT_TRUE(Near(root->OffsetMax(), {0, top > 0 ? -top - 20 : 0}));
  EXPECT_TRUE(Near(root->OffsetMin(), {0, top > 0 ? 5.0f : 0}));

  // A different display now changes neither the result nor the number of measurements logged.
  UseNotchedScreen();
  EXPECT_EQ(Adapter::GetScreenSafeArea(), Adapter::SafeArea{top});
  EXPECT_EQ(log.Count("maxOffset:85 ScreenSafeArea.leftTop: "), 1);
}

// Pixels become units by 720 / 1080. In the first case 162 pixels are 108 units, which the limit
// cuts to 85. In the second 50 + 30 pixels are lost, and 80 * 720 / 1080 is 53.33. A notch at the
// side takes no height, so the third gives 0.
INSTANTIATE_TEST_SUITE_P(Screens, InsetTest,
                         testing::Values(InsetCase{{.Width = 1080, .Height = 2340, .InsetTop = 162}, 85},
                                         InsetCase{{.Width = 1080, .Height = 2400, .InsetTop = 50, .InsetBottom = 30},
                                                   53.333336f},
                                         InsetCase{{.Width = 2400, .Height = 1080, .InsetLeft = 80}, 0}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(ScreenAdaptersTest, TheScreenTypeComesFromTheDeviceModel) {
  using enum SpecialScreenType;
  // The model is matched anywhere in the text, hence the `an` in front of the second one. A model
  // without an entry counts as `Normal`.
  for (const auto& [model, type] : {std::pair{"iPhone10,6", iPhone_X},
                                    {"an iPhone11,2", iPhone_XS},
                                    {"iPhone11,4", iPhone_XS_MAX},
                                    {"iPhone11,8", Normal}}) {
    Device::Facts().Model = model;
    EXPECT_EQ(Adapter::GetScreenTypeFromSystem(), type) << model;
  }
  Adapter::initScreenConfig();
  EXPECT_EQ(Adapter::config().at(iPhone_XS).leftTop, 61);
  // The table can be filled just once; a second call throws.
  EXPECT_THROW(Adapter::initScreenConfig(), ArgumentError);
}

TEST(ScreenAdaptersTest, ANewScreenTypeReachesTheActiveAdaptersWithoutTheirOffsets) {
  UseNotchedScreen();
  const auto element = Make(R"({"size": 100, "ScreenElementAdapter": {"fullScreenAdapterOffsetTop": 2}})");
  const auto hidden = Make(R"({"size": 100, "ScreenElementAdapter": {}})");
  const auto exempt = Make(R"({"anchor": "fill", "SafeAreaRootAdapter": {"fullScreenAdapterType": "NotAdapter"}})");
  const auto overlay = Make(
      R"({"anchor": "fill", "children": {"screen_masks": {"children": {"iPhone_X": {}, "iPhone_XS_MAX": {"active": false}}}}})");
  // Switched off only after it was made, so it has adapted once and stands at -30. It stays there,
  // since a new screen type reaches active adapters alone.
  hidden->GetSceneObject()->SetActive(false);

  Adapter::SetScreenType(SpecialScreenType::Normal);
  // -32 is the inset of 30 and the element's own offset of 2. `Normal` does not move it.
  EXPECT_EQ(element->AnchoredPosition().y, -32);
  Adapter::SetScreenTypeByDebugCanvas(overlay, SpecialScreenType::iPhone_XS_MAX);
  // A further 30 down from -32. The element's own 2 is not applied a second time.
  EXPECT_EQ(element->AnchoredPosition().y, -62);
  EXPECT_EQ(hidden->AnchoredPosition().y, -30);
  EXPECT_EQ(exempt->OffsetMax().y, 0);
  // The mask named after the type is switched on and the others off, which reverses the state that
  // both had in the JSON.
  for (const auto& mask : overlay->GetChild(0)->Children()) {
    EXPECT_EQ(mask->GetSceneObject()->ActiveSelf(), mask->Name() == "iPhone_XS_MAX");
  }
}

TEST(ScreenAdaptersTest, AnElementAdaptsAgainAtItsChosenMoment) {
  UseNotchedScreen();
  const auto grown = Make(
      R"({"size": 100, "ScreenElementAdapter": {"adapteType": "RectSize", "fullScreenAdapterUpdate": "OnEnabled"}})");
  const auto raised = Make(R"({"size": 100,
      "ScreenElementAdapter": {"adapteType": "AnchorOffsetReverse", "fullScreenAdapterUpdate": "OnStarted"}})");
  // Adapting adds to the current value. `grown` has adapted on creation and again when enabled,
  // 100 + 30 + 30, while `raised` has done so once and waits for its start, which comes with the
  // first frames.
  EXPECT_EQ(grown->SizeDelta(), (Vector2{100, 160}));
  EXPECT_EQ(raised->AnchoredPosition().y, 30);
  RunFrames(2);
  EXPECT_EQ(raised->AnchoredPosition().y, 60);
}

TEST(ScreenAdaptersTest, EachKindOfBackgroundCoversTheScreen) {
  UseNotchedScreen();
  const auto tile =
      Make(R"({"anchor": "fill", "margins": 4, "ScreenBgScaler": {"fullScreenAdapterOffsetBottom": 10}})");
  // The tile grows out of the safe area: 4 - 10 = -6 at the bottom and -4 + 30 = 26 at the top.
  EXPECT_TRUE(Near(tile->OffsetMin(), {4, -6}));
  EXPECT_TRUE(Near(tile->OffsetMax(), {-4, 26}));
  tile->GetComponent<ScreenBgScaler>()->RestoreBgScale();
  EXPECT_TRUE(Near(tile->OffsetMax(), {-4, -4}));

  // The screen is twice as high as wide, so a picture 100 wide has to be 200 high: 200 / 160 is
  // 1.25. At 300 it is high enough already, and a height of 0 cannot be divided by; both keep 1.
  // `RootOffsetScale` also moves up by half the inset, 15. For `SpriteMask`, 1.125 is 2 divided by
  // 16 / 9.
  const std::tuple<std::string, std::string, float, float> cases[] = {
      {"Scale", "[100, 160]", 1.25f, 0},        {"Scale", "[100, 300]", 1, 0},       {"Scale", "[100, 0]", 1, 0},
      {"RootOffsetScale", "[100, 100]", 2, 15}, {"SpriteMask", "[1, 1]", 1.125f, 0},
  };
  for (const auto& [kind, size, scale, height] : cases) {
    const auto picture = Make(R"({"size": )" + size + R"(, "ScreenBgScaler": {"adapteType": ")" + kind + R"("}})");
    EXPECT_TRUE(Near(picture->LocalScale(), {scale, scale, 1})) << kind << size;
    EXPECT_EQ(picture->AnchoredPosition().y, height) << kind << size;
  }
}

TEST(RQScreenUIScalerTest, PublishesAWidthFactorOnlyForNarrowScreens) {
  const LogCapture log;
  UseScreen(1334, 750);
  Spawn<RQScreenUIScaler>();
  EXPECT_FALSE(RQScreenUIScaler::NeedScale());
  EXPECT_EQ(RQScreenUIScaler::widthRatio, 0);
  EXPECT_EQ(RQScreenUIScaler::getRatioPercent(), 0);
  UseScreen(1024, 768);
  EXPECT_EQ(RQScreenUIScaler::getRatioPercent(), 1);

  UseScreen(1536, 2048);
  EXPECT_TRUE(RQScreenUIScaler::NeedScale());
  // `NeedScale` takes the longer side as the width: 2048 / 1536 divided by 1334 / 750 is 0.7496.
  // Creating the component uses the sides as they are, 1536 / 2048, which gives the much smaller
  // factor below.
  EXPECT_FLOAT_EQ(RQScreenUIScaler::widthRatio, 0.7496252f);
  Spawn<RQScreenUIScaler>();
  EXPECT_FLOAT_EQ(RQScreenUIScaler::widthRatio, 0.75f * 750 / 1334) << "creation does not turn the screen";
  EXPECT_EQ(log.Count("ScreenUIScaler, width :1536,height:2048 error,do not scale"), 2);
}

}  // namespace
}  // namespace RQFrame
