/*
 * Draws a small scene and reads pixels back to check the blur components: a snapshot taken once, a
 * stage background, a pane of glass and a live blur. Red meets blue at x = 128, so a sharp picture
 * changes there at once and a blurred one passes through purple. Tests often repaint the red half
 * after a blur was taken, since an old colour on the screen then proves that a stored picture is
 * shown. The count of temporary render textures shows whether each component gives back what it
 * took.
 */
#include <gmock/gmock.h>

#include "assets/service/ShaderManager.h"
#include "engine/ui/canvas/RectUtility.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "support/systems/AssetSystem.h"
#include "ui/blur/BlurBGBehaviour.h"
#include "ui/blur/BlurStageBackground.h"
#include "ui/blur/RectBlur.h"

namespace RQFrame {
namespace {

using namespace Testing;

// Half red and half blue, as expected right on the border of the two.
constexpr Color kPurple{0.5f, 0, 0.5f};

/// A blue world beneath a UI whose left half is red, and above them a canvas for the blur.
struct BlurTest : testing::Test {
  BlurTest() {
    UseScreen(256, 128);
    system.AddService<ShaderManager>();
    // Eye draws after World and clears depth alone, so the blue stays visible behind both
    // canvases. Half is anchored from 0 to 0.5 of the width, which is x 0 to 128.
    scene = InstantiateJson(R"({"children": {
      "Eye": {"Camera": {"Depth": 10, "ClearMode": "Depth"}},
      "World": {"Camera": {"BackgroundColor": "#0000ff"}},
      "Lower": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "/Eye"},
                "children": {"Half": {"anchor": [0, 0, 0.5, 1], "size": [0, 0], "Image": {"Color": "#ff0000"}}}},
      "Upper": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "/Eye", "SortingOrder": 5}}}})");
    upper = At<Canvas>(scene, "Upper");
  }

  template <class T>
  Handle<T> AddAbove(std::string_view json) {
    return InstantiateJson(json, upper->GetTransform())->GetComponent<T>();
  }
  Handle<RectBlur> AddGlass() {
    // The centre lies 32 right of the screen's centre at (128, 64), so the glass covers x 96 to
    // 224 and y 32 to 96.
    return AddAbove<RectBlur>(R"({"at": [32, 0], "size": [128, 64], "RawImage": {},
                                  "RectBlur": {"blurShader": "@shaders.quab/RQMobileBlur", "blurSize": 4}})");
  }
  void Repaint(Color color) { At<Graphic>(scene, "Lower/Half")->SetColor(color); }

  AssetSystem system;
  Handle<SceneObject> scene;
  Handle<Canvas> upper;
};

TEST_F(BlurTest, TheShadersThatStartUpLoadsCompile) {
  for (const char* name : {"RQMobileBlur", "Additive Mask"}) {
    const auto shader = system.Load<Shader>("shaders.quab", name);
    EXPECT_TRUE(shader && shader->IsSupported()) << name;
  }
}

TEST_F(BlurTest, ASnapshotHoldsTheCamerasUpToItsOwnAndSmoothsBothWays) {
  InstantiateJson(R"({"Camera": {"Depth": 11, "BackgroundColor": "#00ff00", "Viewport": [0, 0, 0.05, 0.05]}})");
  // Covers x 192 to 256 and y 64 to 128, which gives a horizontal border at y = 64 to test the
  // vertical smoothing at (240, 64).
  AddAbove<Graphic>(R"({"anchor": [0.75, 0.5, 1, 1], "size": [0, 0], "Image": {"Color": "#ff0000"}})");
  const auto world = At<Camera>(scene, "World");
  // Half a viewport would leave the right side of the snapshot without blue, so (240, 10) checks
  // that it is widened for the snapshot, and the value is compared again afterwards.
  world->Viewport = {0, 0, 0.5f, 1};
  const auto blur = AddAbove<BlurBackground>(R"({"anchor": "fill", "RawImage": {}, "BlurBackground": {}})");
  const auto image = blur->GetComponent<RawImage>();
  blur->targetCameraObj = world->GetSceneObject();
  blur->Init();

  Value reported;
  // The callback must run before the image gets its texture; otherwise it reports "too late"
  // instead of the 7 handed through.
  blur->Blur([&](const Value& param) { reported = image->GetTexture() ? "too late" : param; }, 7);
  EXPECT_EQ(reported, Value(7));
  EXPECT_EQ(image->GetTexture()->Size(), (Vector2{128, 64}));
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  EXPECT_EQ(world->Viewport.width, 0.5f);
  EXPECT_FALSE(world->TargetTexture);

  blur->Show();
  EXPECT_FALSE(world->IsActiveAndEnabled());
  // The snapshot is already taken, so the left half must still be drawn red.
  Repaint(Color::Green());
  const Picture picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 40, 40, Color::Red()));
  EXPECT_TRUE(Shows(picture, 240, 10, Color::Blue()));
  EXPECT_TRUE(Shows(picture, 128, 20, kPurple, 0.05f));
  EXPECT_TRUE(Shows(picture, 240, 64, kPurple, 0.05f));
  // The point is 11 pixels, one deviation, left of the border. A normal curve has about 84% of its
  // weight on the red side there and 16% on the blue.
  EXPECT_TRUE(Shows(picture, 117, 20, {0.84f, 0, 0.16f}, 0.05f)) << "one deviation of the eight passes is 11 pixels";

  const auto snapshot = image->GetTexture();
  DestroyNow(blur);
  EXPECT_TRUE(snapshot->IsDestroyed());
}

TEST_F(BlurTest, WithoutIterationsOrAShaderTheSnapshotIsSharp) {
  const LogCapture log;
  const auto blur = AddAbove<BlurBackground>(
      R"({"anchor": "fill", "RawImage": {}, "BlurBackground": {"customParam": true, "blurIterations": 0}})");
  // The first round has no material, which is logged once; the second has one but makes no passes.
  // At x = 125, three pixels from the border, even a slight blur would mix in blue.
  for (const bool has_shader : {false, true}) {
    if (has_shader) blur->Init();
    blur->Blur(nullptr, nullptr);
    blur->Show();
    EXPECT_TRUE(Shows(DrawFrame(), 125, 20, Color::Red()));
  }
  EXPECT_EQ(log.Count("BlurBackground blur(cameraRenderTexture) blurMaterial is null "), 1);
}

TEST_F(BlurTest, WithoutATargetNothingIsShownOrReported) {
  const LogCapture log;
  const auto blur = AddAbove<BlurBackground>(R"({"RawImage": {}, "BlurBackground": {"downsample": 12}})");
  // With no target camera the callback must not run, so being called is itself the failure.
  blur->Blur([](const Value&) { ADD_FAILURE(); }, nullptr);
  EXPECT_TRUE(log.Contains("null m_renderTexture"));
  EXPECT_FALSE(blur->GetComponent<RawImage>()->GetTexture());
}

TEST_F(BlurTest, AStageBackgroundShowsJustTheCameraThatItIsGiven) {
  const auto blur = AddAbove<BlurStageBackground>(
      R"({"anchor": "fill", "RawImage": {}, "BlurStageBackground": {"blurShader": "@shaders.quab/RQMobileBlur"}})");
  blur->Blur(At<Camera>(scene, "World"));
  // Every pixel is blue, so the red half, which belongs to Eye, is left out.
  EXPECT_EQ(CountPixels(DrawFrame(), {0, 0, 256, 128}, Color::Blue()), 256 * 128);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(BlurTest, GlassShowsWhatLiesBehindItButNotItsOwnCanvasAndStaysSoUntilAsked) {
  // Added before the glass and so drawn behind it on the same canvas. Green shows at x = 90,
  // beside the glass, but must be missing inside it at x = 100.
  AddAbove<Graphic>(R"({"anchor": "fill", "Image": {"Color": "#00ff00"}})");
  const auto glass = AddGlass();
  RunFrames(2);
  // The canvas must have its camera back once the picture has been taken.
  EXPECT_EQ(upper->WorldCamera(), At<Camera>(scene, "Eye"));
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1) << "the swap target has gone back";

  // Painted after the blur, so red at x = 100 shows that the glass does not refresh by itself.
  Repaint(Color::White());
  RunFrames(2);
  const Picture picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 90, 64, Color::Green()));
  EXPECT_TRUE(Shows(picture, 100, 64, Color::Red()));
  EXPECT_TRUE(Shows(picture, 128, 64, kPurple, 0.08f));
  EXPECT_TRUE(Shows(picture, 200, 64, Color::Blue()));

  // Without Eye the red half drops out of the picture too, which leaves World's blue at x = 100.
  glass->ignoreCurrentCamera = true;
  glass->UpdateBlurLate();
  RunFrames();
  EXPECT_TRUE(Shows(DrawFrame(), 100, 64, Color::Blue()));
  DestroyNow(glass);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(BlurTest, GlassOnANestedCanvasStaysOutOfItsOwnPicture) {
  upper->GetTransform()->SetParent(At<Transform>(scene, "Lower"));
  // Keeps the canvas sorted on its own although it now sits inside Lower, whose red must still be
  // seen through the glass.
  upper->OverrideSorting = true;
  RectUtility::Stretch(*upper->GetRectTransform());
  AddAbove<Graphic>(R"({"anchor": "fill", "Image": {"Color": "#00ff00"}})");
  AddGlass();
  RunFrames();
  EXPECT_TRUE(Shows(DrawFrame(), 100, 64, Color::Red()));
}

TEST_F(BlurTest, GlassBlursAgainAtItsIntervalForItsDuration) {
  const auto glass = AddGlass();
  // Runs for 2 seconds at intervals of 0.5. White is there at 0.125 s, green is still missing at
  // 0.375 s and has arrived by 0.625 s; red is painted at about 2.1 s, when the updates are over.
  glass->StartUpdateBlur(2, 0.5f);
  const auto shows_after = [&](double seconds, Color paint) {
    Repaint(paint);
    RunSeconds(seconds);
    return bool(Shows(DrawFrame(), 100, 64, paint));
  };
  EXPECT_TRUE(shows_after(0.125, Color::White()));
  EXPECT_FALSE(shows_after(0.25, Color::Green()));
  EXPECT_TRUE(shows_after(0.25, Color::Green()));
  RunSeconds(1.5);
  EXPECT_FALSE(shows_after(2, Color::Red()));
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);

  // A change of height alone leaves the texture 64 high. The turn to 100 by 256 remakes it at half
  // the screen, 50 by 128, and the image must receive the new one.
  UseScreen(256, 100);
  EXPECT_EQ(glass->texture()->Height(), 64);
  UseScreen(100, 256);
  EXPECT_EQ(glass->texture()->Size(), (Vector2{50, 128}));
  EXPECT_EQ(glass->blurImage()->GetTexture(), glass->texture());
}

TEST_F(BlurTest, ALiveBlurFollowsTheScreenUntilItIsFrozen) {
  const auto live = AddAbove<BlurBGBehaviour>(R"({"size": [128, 64], "BlurBGBehaviour": {}})");
  RunFrames(2);
  Repaint(Color::White());
  RunFrames();
  // Frozen before the repaint, so the pane keeps white at x = 70 while the half behind it turns
  // green.
  live->updateBlur = false;
  Repaint(Color::Green());
  RunFrames();
  const Picture picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 70, 64, Color::White()));
  EXPECT_TRUE(Shows(picture, 180, 64, Color::Blue()));
  // Seven pixels into the blue, about a quarter of the white still reaches this point.
  EXPECT_TRUE(Shows(picture, 135, 64, {0.25f, 0.25f, 1}, 0.1f));
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
  DestroyNow(live->GetSceneObject());
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(BlurTest, AnOverlayCanvasIsWarnedOf) {
  upper->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  const auto glass = AddGlass();
  const auto live = AddAbove<BlurBGBehaviour>(R"({"BlurBGBehaviour": {"updateBlur": false}})");
  const EngineLogCapture console;
  RunFrames(3);
  // Two warnings in three frames: they do not come back with each frame.
  EXPECT_THAT(console.Messages(), testing::Contains(testing::HasSubstr("模式不对")).Times(2));
  // The glass starts at (96, 32) and is 128 by 64 on a screen of 256 by 128, hence 96/256 = 0.375,
  // 32/128 = 0.25 and a half each way.
  EXPECT_EQ(glass->blurImage()->UvRect(), (Rect{0.375f, 0.25f, 0.5f, 0.5f}));
  EXPECT_TRUE(live->IsActiveAndEnabled());
}

}  // namespace
}  // namespace RQFrame
