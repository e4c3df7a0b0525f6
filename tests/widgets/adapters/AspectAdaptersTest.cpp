/*
 * Checks components that fit cameras, transforms and pictures to the shape of the screen. The
 * adapters hold one value per reference aspect ratio and blend between them,
 * MultiResolutionSetting does the same between whole camera presets, and ImageAspectFix enlarges a
 * picture beyond its parent. A test sets the screen size, builds objects from JSON, runs frames so
 * that the components apply themselves, and compares the outcome with values worked out by hand.
 * The order matters for the adapters, which do not follow a later change of screen by themselves.
 */
#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Images.h"
#include "support/media/Pixels.h"
#include "widgets/adapters/ImageAspectFix.h"
#include "widgets/adapters/MultiResolutionSetting.h"
#include "widgets/adapters/ScreenAdapters.h"

namespace RQFrame {
namespace {

using namespace Testing;

TEST(ScreenAdaptersTest, TheValueIsLinearInTheAspectRatioBetweenTheSettings) {
  const struct {
    int Width, Height;
    bool Wide, Clamped;
    float Size;
  } kCases[] = {
      {1024, 768, false, true, 10}, {1920, 1080, true, true, 18},    {1200, 800, true, true, 13},
      {2000, 1000, true, true, 30}, {2000, 1000, false, true, 18},   {2000, 1000, false, false, 22},
      {2340, 1080, true, true, 30}, {2340, 1080, true, false, 39},   {1700, 900, true, true, 24},
      {1000, 800, false, true, 10}, {1000, 800, false, false, 8.5f},
  };
  for (const auto& test : kCases) {
    UseScreen(test.Width, test.Height);
    const auto object = InstantiateJson(
        R"({"Camera": {}, "ScreenAdapterCameraSize": {"size_4_3": 10, "size_16_9": 18, "size_2_1": 30}})");
    // Both flags must be set before the first frames run, because that is when the adapter applies
    // its value.
    object->GetComponent<ScreenAdapterBase>()->adapter2_1 = test.Wide;
    object->GetComponent<ScreenAdapterBase>()->clamped = test.Clamped;
    RunFrames();
    EXPECT_NEAR(object->GetComponent<Camera>()->OrthographicSize, test.Size, 1e-3) << test.Width << "x" << test.Height;
  }
}

TEST(ScreenAdaptersTest, ALaterScreenIsFollowedOnlyOnRequest) {
  UseScreen(1200, 800);
  const auto object = InstantiateJson(R"({"ScreenAdapterPositionFix": {"position_16_9": [8, -16, 80]}})");
  RunFrames();
  UseScreen(1600, 900);
  RunFrames();
  // Still the blend for 1200x800, 0.375 of the 16:9 position with zero at 4:3, although the screen
  // is now 16:9.
  EXPECT_TRUE(Near(object->GetTransform()->LocalPosition(), {3, -6, 30}));
  object->GetComponent<ScreenAdapterBase>()->ApplyPosition();
  EXPECT_TRUE(Near(object->GetTransform()->LocalPosition(), {8, -16, 80}));
}

TEST(ScreenAdaptersTest, RotationsBlendAsQuaternionsTheShortWayRound) {
  UseScreen(1400, 900);  // half way
  const auto adapter =
      InstantiateJson(R"({"ScreenAdapterRotationFix": {"rotation_4_3": [0, -50, 0], "rotation_16_9": [0, 10, 0]}})")
          ->GetComponent<ScreenAdapterRotationFix>();
  RunFrames();
  // Halfway between -50 and 10 is -20, which reads as 340. The next line goes from 340 up through
  // 0 to 40, so its middle is 10 and not 190.
  EXPECT_TRUE(Near(adapter->Value(), {0, 340, 0}));
  EXPECT_TRUE(Near(adapter->LerpValue({0, 0, 340}, {0, 0, 40}, 0.5f), {0, 0, 10}));
  // Twice (sin 45, cos 45) less (0, 1), where a blend of the angles would give 180.
  EXPECT_TRUE(Near(adapter->LerpValue({}, {0, 90, 0}, 2), {0, 147.35f, 0}, 0.01f));
}

TEST(ScreenAdaptersTest, ACustomValueGoesThroughItsCallbacksAndSeedsThePreview) {
  UseScreen(1200, 800);
  const auto adapter = InstantiateJson(R"({"ScreenAdapterCustomVec4": {"value_16_9": [8, 16, 24, 32]}})")
                           ->GetComponent<ScreenAdapterCustomVec4>();
  RunFrames();
  // Without a getter there is nothing to read, and the value is zero.
  EXPECT_EQ(adapter->Value(), Vector4());

  Vector4 live;
  adapter->SetCustomGetter([&] { return live; });
  adapter->SetCustomSetter([&](Vector4 value) { live = value; });
  adapter->ApplyPosition();
  EXPECT_TRUE(Near(live, {3, 6, 9, 12}));

  Application::SetPlaying(false);
  // Outside play mode the first call takes the live value, 5, as the setting. The second finds 6
  // but puts 5 back, so the seed is taken only once.
  for (const float x : {5.0f, 6.0f}) {
    live = {x};
    adapter->ApplyPosition();
    EXPECT_EQ(live, Vector4{5});
    EXPECT_EQ(adapter->LargeValue, Vector4{5});
  }
}

TEST(ScreenAdaptersTest, AClipIsSampledAtHeightOverWidth) {
  UseScreen(400, 600);
  // The curve is a straight line of slope 10, so 600/400 = 1.5 gives x = 15; width over height
  // would give about 6.7. The empty entry has no clip and must do no harm.
  const auto object = InstantiateJson(R"({"ScreenAdapterSpecial": [{}, {"clip": {"Tracks": [
      {"Class": "Transform", "Property": "LocalPosition.x", "Curve": [[0, 0, 10, 10], [2, 20, 10, 10]]}]}}]})");
  RunFrames();
  EXPECT_TRUE(Near(object->GetTransform()->LocalPosition(), {15, 0, 0}));
}

TEST(MultiResolutionSettingTest, TheTwoNearestPresetsAreBlended) {
  const auto object = InstantiateJson(R"({"Camera": {}, "MultiResolutionSetting": {"_target": ".", "_autoApply": true,
      "_1024x768": {"fov_or_size": 40, "rotation": [0, -20, 0]},
      "_1280x800": {"fov_or_size": 48, "rotation": [0, 12, 0], "position": [8, 0, 0], "scale": 9},
      "_1920x1080": {"fov_or_size": 60}, "_2436x1125": {"fov_or_size": 70}}})");
  const auto camera = object->GetComponent<Camera>();
  UseScreen(1200, 800);
  RunFrames();
  // A ratio of 1.5 lies 0.625 of the way from 1024x768 (1.333) to 1280x800 (1.6): 40 + 0.625 * 8 =
  // 45. Values absent from the first preset count as position 0 and scale 1, hence 5 and 6 below.
  EXPECT_NEAR(camera->FieldOfView, 45, 1e-3);
  EXPECT_TRUE(Near(camera->GetTransform()->LocalPosition(), {5, 0, 0}));
  EXPECT_TRUE(Near(camera->GetTransform()->LocalScale(), {6, 6, 6}));
  EXPECT_TRUE(Near(camera->GetTransform()->LocalRotation(), Quaternion::Euler(0, 0, 0), 0.1f));

  const auto other = Spawn<Camera>();
  other->Orthographic = true;
  // The ratios 0.33 and 3 lie outside the presets and take the nearest one unchanged.
  for (const auto [width, size] : {std::pair(300, 40), {1200, 40}, {1600, 60}, {2700, 70}}) {
    UseScreen(width, 900);
    object->GetComponent<MultiResolutionSetting>()->MakeApply(other->GetTransform());
    EXPECT_NEAR(other->OrthographicSize, size, 1e-2) << width;
  }
  // `fov_or_size` goes to the size of an orthographic camera, and its field of view stays as it
  // was. The component's own target is not touched either when another is passed in.
  EXPECT_EQ(other->FieldOfView, 60);
  EXPECT_NEAR(camera->FieldOfView, 45, 1e-3);
}

TEST(ImageAspectFixTest, ThePictureOverflowsItsParentAtEachLayout) {
  const auto parent = InstantiateJson(R"({"size": [1000, 2000], "children": {
      "Sprite": {"Image": {}, "ImageAspectFix": {}}, "Texture": {"RawImage": {}, "ImageAspectFix": {}},
      "Blank": {"Image": {}, "ImageAspectFix": {}}, "Bare": {"ImageAspectFix": {}}}})",
                                      MakeCanvas());
  At<Image>(parent, "Sprite")->SetSprite(SolidSprite("wide", Color::Red(), 8, 4));
  At<RawImage>(parent, "Texture")->SetTexture(New<Texture2D>(4, 4));
  RunFrames();
  // A 2:1 picture filling a height of 2000 is 4000 wide, 3000 more than its parent, so 1500 hang
  // over on each side.
  EXPECT_TRUE(Near(At<RectTransform>(parent, "Sprite")->OffsetMin(), {-1500, 0}));
  EXPECT_TRUE(Near(At<RectTransform>(parent, "Sprite")->OffsetMax(), {1500, 0}));
  // An image without a sprite is still stretched over its parent, while an object without any
  // graphic keeps its centred anchors.
  EXPECT_EQ(At<RectTransform>(parent, "Blank")->AnchorMax(), Vector2::One());
  EXPECT_EQ(At<RectTransform>(parent, "Bare")->AnchorMax(), (Vector2{0.5f, 0.5f}));

  // Overflow on each side for a square picture. At 800 x 1000 it is drawn 1000 wide, and (1000 -
  // 800) / 2 = 100. The rows for wider parents do not come from this sum.
  const std::pair<float, Vector2> kOverflowByWidth[] = {
      {800, {100, 0}}, {1333, {100, 0}}, {1700, {151, 131}}, {2000, {68, 131}}, {2100, {6, 131}}};
  for (const auto& [width, overflow] : kOverflowByWidth) {
    parent->GetRectTransform()->SetSizeDelta({width, 1000});
    RunFrames();
    EXPECT_TRUE(Near(At<RectTransform>(parent, "Texture")->OffsetMin(), -overflow)) << width;
    EXPECT_TRUE(Near(At<RectTransform>(parent, "Texture")->OffsetMax(), overflow)) << width;
  }
}

}  // namespace
}  // namespace RQFrame
