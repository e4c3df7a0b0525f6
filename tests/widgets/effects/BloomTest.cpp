/*
 * Renders a white and a grey square through the bloom effect and reads single pixels beside their
 * edges to see where light spills over. The first test supplies the shaders through the shader
 * manager and then changes the effect's settings between frames. The other two take away a
 * precondition and expect the plain picture and an effect that has switched itself off.
 */
#include "assets/service/ShaderManager.h"
#include "engine/app/Device.h"
#include "engine/bundles/UnusedAssets.h"
#include "support/media/Pixels.h"
#include "support/systems/AssetSystem.h"
#include "widgets/effects/Bloom.h"

namespace RQFrame {
namespace {

using namespace Testing;

/// A white square from x = 44 to 84, and a grey one from 172 to 212.
Handle<Bloom> ShowSquares() {
  // An orthographic size of 64 is half the screen's height of 128, so one unit is one pixel. A
  // square at x = -64 is centred on pixel 64 and reaches 20 to each side.
  UseScreen(256, 128);
  const auto square = [](std::string x, std::string color) {
    InstantiateJson(R"({"position": [)" + x + R"(, 0, 5], "scale": 40, "MeshHolder": {"SharedMesh": "@engine/Quad"},
        "MeshRenderer": {"SharedMaterial": {"Shader": "@engine/Shaders/Unlit", "Properties": {"_Color": ")" +
                    color + R"("}}}})");
  };
  square("-64", "#ffffff");
  square("64", "#808080");
  return InstantiateJson(R"({"Camera": {"BackgroundColor": "#000000", "Orthographic": true, "OrthographicSize": 64},
                             "Bloom": {}})")
      ->GetComponent<Bloom>();
}

float RedAt(const Picture& picture, int x, int y) { return picture.At(x, y).ToColor().r; }

TEST(Bloom, OnlyWhatIsBrighterThanTheThresholdGlows) {
  const AssetSystem system;
  const auto shaders = system.AddService<ShaderManager>();
  shaders->OnShaderSceneObjectLoadEnd(system.Load<SceneObject>("shaders.quab", "EffectShaders"), "");
  // Unloading after the hand-over shows that the manager keeps the shaders alive, since nothing
  // else in the test holds them.
  UnusedAssets::UnloadNow();
  const auto bloom = ShowSquares();

  const Picture frame = DrawFrame();
  // Pixel 86 lies two beyond the white square's edge at 84. The next check looks equally far above
  // the square, so the glow must spread alike in both directions.
  EXPECT_GT(RedAt(frame, 86, 64), 0.1f);
  EXPECT_NEAR(RedAt(frame, 64, 86), RedAt(frame, 86, 64), 0.02f);
  EXPECT_TRUE(Shows(frame, 96, 64, Color::Black()));
  EXPECT_TRUE(Shows(frame, 192, 64, Color::Gray()));
  // Two pixels beyond the grey square's edge at 212 there is no glow at all.
  EXPECT_TRUE(Shows(frame, 214, 64, Color::Black()));

  bloom->extraBlurry = true;
  // Nine pixels from the edge, the extra blur must carry more light than before.
  EXPECT_GT(RedAt(DrawFrame(), 93, 64), RedAt(frame, 93, 64) + 0.01f);
  // White is exactly 1 and so no longer brighter than the threshold.
  bloom->threshhold = 1;
  EXPECT_TRUE(Shows(DrawFrame(), 86, 64, Color::Black()));

  // Two temporary textures are kept between frames while the effect is on, and disabling it must
  // give both back.
  EXPECT_EQ(RenderTexture::TemporaryCount(), 2);
  bloom->SetEnabled(false);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

void ExpectPlainPicture(Handle<Bloom> bloom) {
  const Picture frame = DrawFrame();
  EXPECT_TRUE(Shows(frame, 82, 64, Color::White()));
  EXPECT_TRUE(Shows(frame, 86, 64, Color::Black()));
  EXPECT_FALSE(bloom->Enabled());
}

TEST(Bloom, StandsAsideWithoutItsShader) { ExpectPlainPicture(ShowSquares()); }

TEST(Bloom, StandsAsideOnADeviceWithoutRenderTextures) {
  // The shader is held here so that the device's limit is the one reason left for the effect to
  // stand aside.
  const auto shader = LoadContent<Shader>("@shaders.quab/MobileBloom");
  Device::Facts().SupportsRenderTextures = false;
  ExpectPlainPicture(ShowSquares());
}

}  // namespace
}  // namespace RQFrame
