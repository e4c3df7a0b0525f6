/*
 * Checks rendering by drawing frames and comparing single pixels or counts of pixels with colours
 * worked out by hand. The fixture sets up a gray orthographic camera and is itself a draw source:
 * tests place quads with Show or fill the two group lists, and DrawFrame then returns the picture
 * in which those lists have been collected. With 100 pixels for 10 world units, one unit is 10
 * pixels and the world's origin lies at pixel (50, 50). Pixel rows count from the bottom, so a
 * larger y is higher on the screen.
 */
#include "base/io/Files.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/graphics/drawing/MeshRenderer.h"
#include "engine/graphics/drawing/SpriteRenderer.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/materials/BuiltInShaders.h"
#include "engine/graphics/materials/ShaderVariantSet.h"
#include "engine/graphics/meshes/Primitives.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<Material> Colored(Color color, std::shared_ptr<Shader> shader = BuiltInShaders::Unlit()) {
  auto material = New<Material>(std::move(shader));
  material->SetMainColor(color);
  return material;
}

/// Red and green below, blue and white above.
std::shared_ptr<Texture2D> FourColors() {
  // The texel at (1, 1) is not set below and keeps this white. Point filtering later keeps the
  // four colours from mixing.
  Picture picture(2, 2, {255, 255, 255});
  picture.At(0, 0) = {255, 0, 0};
  picture.At(1, 0) = {0, 255, 0};
  picture.At(0, 1) = {0, 0, 255};
  auto texture = New<Texture2D>(picture);
  texture->Filter = FilterMode::Point;
  return texture;
}

/// A screen of 100 by 100 pixels that shows the world from -5 to 5.
class DrawingTest : public testing::Test, public IDrawSource {
 protected:
  DrawingTest() {
    UseScreen(100, 100);
    camera_ = AddCamera(Color::Gray());
    // From here on drawing calls CollectGroups on this object, so the destructor has to take it
    // off the list again before the object is gone.
    Drawing::AddSource(*this);
  }
  ~DrawingTest() override { Drawing::RemoveSource(*this); }

  static Handle<Camera> AddCamera(Color background) {
    const auto camera = Spawn<Camera>();
    camera->Orthographic = true;
    camera->BackgroundColor = background;
    // The camera looks along positive z, so of two things the one with the smaller z is nearer.
    camera->GetTransform()->SetPosition({0, 0, -10});
    return camera;
  }

  // The defaults give a quad 4 units wide around the origin, which covers the pixels from 30 to 70
  // both ways. The transform belongs to the scene object that the mesh holder and the renderer
  // share.
  static Handle<MeshRenderer> Show(std::shared_ptr<Material> material, Vector3 position = {}, float size = 4,
                                   std::shared_ptr<Mesh> mesh = Primitives::Quad()) {
    const auto holder = Spawn<MeshHolder>();
    holder->SharedMesh = std::move(mesh);
    holder->GetTransform()->SetPosition(position);
    holder->GetTransform()->SetLocalScale(Vector3::One() * size);
    const auto renderer = holder->GetSceneObject()->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
  }

  static DrawBatch Batch(Rect area, Color color) {
    return {.Geometry = Geometry::Quad(area), .Material = Colored(color, BuiltInShaders::UI())};
  }

  void CollectGroups(const Camera* camera, std::vector<DrawGroup>& groups) override {
    // A null camera asks for what lies over the whole screen, any other for what is drawn among
    // that camera's renderers. The copied groups still point at the batches of the test, which
    // must outlive the drawing.
    const auto& mine = camera ? through_camera_ : overlays_;
    groups.insert(groups.end(), mine.begin(), mine.end());
  }

  Handle<Camera> camera_;
  std::vector<DrawGroup> through_camera_;
  std::vector<DrawGroup> overlays_;
};

TEST_F(DrawingTest, FramesWithoutAWindowNeedNoDevice) {
  const auto renderer = Show(Colored(Color::Red()));
  camera_->TargetTexture = RenderTexture::GetTemporary(8, 8);
  RunFrames(3);
  // Visibility is worked out while frames run, although nothing has been drawn and no device was
  // opened.
  EXPECT_TRUE(renderer->IsVisible());
  EXPECT_FALSE(GlDevice::IsOpen());
}

TEST_F(DrawingTest, AMissingDriverNamesItsPackage) {
  // The EGL loader takes its list of drivers from this variable. A path that leads nowhere leaves
  // it with none, so the first drawing has to fail, and the message should name the package to
  // install.
  setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/no/such/driver.json", true);
  EXPECT_THAT([] { DrawFrame(); }, testing::ThrowsMessage<NotSupportedError>(HasSubstr("libegl-mesa0")));
}

TEST_F(DrawingTest, ATextureIsUprightOnScreenAndInTheScreenshot) {
  const auto texture = FourColors();
  const auto renderer = Show(Colored(Color::White()));
  renderer->SharedMaterial()->SetMainTexture(texture);

  const Picture frame = DrawFrame();
  // The quad spans 30 to 70, so (40, 40) falls in its lower left quarter and shows texel (0, 0),
  // while (60, 40) shows texel (1, 0). A flipped picture would have blue in the lower row.
  EXPECT_TRUE(Shows(frame, 40, 40, Color::Red()));
  EXPECT_TRUE(Shows(frame, 60, 40, Color::Green()));
  EXPECT_TRUE(Shows(frame, 40, 60, Color::Blue()));
  // The quad covers 40 by 40 pixels, so 10000 - 1600 = 8400 keep the background.
  EXPECT_EQ(CountPixels(frame, {0, 0, 100, 100}, Color::Gray()), 100 * 100 - 40 * 40);
  Drawing::SaveScreenshot(ScratchFolder() / "shots/one.png");
  EXPECT_TRUE(Picture::Decode(ReadFile(ScratchFolder() / "shots/one.png")) == frame);

  texture->EditPixels().At(0, 0) = {255, 255, 0};
  // The new texel counts for drawing once Apply has been called. The texture was already used by a
  // frame, so this also covers replacing pixels that were drawn before.
  texture->Apply();
  EXPECT_TRUE(Shows(DrawFrame(), 40, 40, Color::Yellow()));
}

TEST_F(DrawingTest, DepthQueueAndSortingDecideWhatIsOnTop) {
  Show(Colored(Color::Red()), {0, 0, 1});
  Show(Colored(Color::Green()), {0, 0, 2});
  // A sorting order lifts a sprite over other transparent things, but it still loses to the depth
  // of the opaque quads in front of it.
  Show(Colored(Color::White(), BuiltInShaders::Sprite()), {0, 0, 3})->SortingOrder = 9;
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Red())) << "the nearest opaque thing hides the rest";

  // Both sprites lie in front of the red quad. Transparent things are drawn from far to near, so
  // the one at -2 comes last. Each step below then changes a stronger criterion: queue beats
  // distance, order beats queue, and layer beats order.
  const auto near = Show(Colored(Color::Blue(), BuiltInShaders::Sprite()), {0, 0, -2});
  const auto far = Show(Colored(Color::Yellow(), BuiltInShaders::Sprite()), {0, 0, -1});
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Blue())) << "by distance";
  far->SharedMaterial()->RenderQueue = 3001;
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Yellow())) << "by queue";
  near->SortingOrder = 1;
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Blue())) << "by order";
  far->SetSortingLayerName("UI");
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Yellow())) << "by layer";
  far->SetEnabled(false);
  // With the yellow sprite off, half of the blue is laid over the red quad at z 1: 0.5 * (0, 0, 1)
  // + 0.5 * (1, 0, 0) = (0.5, 0, 0.5).
  near->SharedMaterial()->SetMainColor({0, 0, 1, 0.5f});
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, {0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, CamerasDrawByDepthWithinTheirViewportsAndMasks) {
  Show(Colored(Color::Red()), {}, 2)->GetSceneObject()->SetLayer(31);
  // INT32_MAX has bits 0 to 30 set and bit 31 clear, so this camera sees every layer but the
  // quad's. It also checks that the highest layer works although its bit is the sign bit.
  camera_->CullingMask = INT32_MAX;
  const auto inset = AddCamera(Color::Blue());
  // The inset fills the pixels from 50 to 100 both ways at 5 pixels per unit. The quad of 2 units
  // is 10 pixels wide there, from 70 to 80, so (75, 75) hits it and (55, 55) hits the background.
  inset->Viewport = {0.5f, 0.5f, 0.5f, 0.5f};

  Picture frame = DrawFrame();
  EXPECT_TRUE(Shows(frame, 48, 48, Color::Gray()));
  EXPECT_TRUE(Shows(frame, 55, 55, Color::Blue()));
  EXPECT_TRUE(Shows(frame, 75, 75, Color::Red()));

  // Clearing depth alone keeps the colours the first camera left, so gray takes the place of the
  // blue background.
  inset->ClearMode = CameraClear::Depth;
  frame = DrawFrame();
  EXPECT_TRUE(Shows(frame, 55, 55, Color::Gray()));
  EXPECT_TRUE(Shows(frame, 75, 75, Color::Red()));

  // The inset now draws first, and the other camera clears the whole screen to gray after it.
  inset->Depth = -1;
  EXPECT_TRUE(Shows(DrawFrame(), 75, 75, Color::Gray()));
}

TEST_F(DrawingTest, SolidsShowTheirOutsidesEvenWhenMirrored) {
  camera_->Orthographic = false;
  const auto cube = Show(Colored(Color::Red(), BuiltInShaders::Lit()), {-2.5f, 0, 0}, 3, Primitives::Cube());
  // This tilt turns the top face towards the camera. Pixel row 60 then lies on the top face and
  // row 45 on the front face, which the light from above reaches less.
  cube->GetTransform()->SetEulerAngles({-35, 0, 0});
  Show(Colored(Color::Green(), BuiltInShaders::Lit()), {2.5f, 0, 0}, 4, Primitives::Sphere());
  // Turned by half a circle, the quad shows its back, which is culled.
  Show(Colored(Color::Blue()), {0, 4, 0}, 2)->GetTransform()->SetEulerAngles({0, 180, 0});

  const Picture frame = DrawFrame();
  EXPECT_GT(frame.At(28, 60).r, frame.At(28, 45).r + 30) << "the light comes from above";
  EXPECT_GT(frame.At(72, 62).g, frame.At(72, 38).g + 30);
  EXPECT_TRUE(Shows(frame, 50, 85, Color::Gray())) << "a quad has no back";

  // A negative scale on one axis reverses the winding of the triangles. The cube is symmetric, so
  // the same pixel keeps its shade if the culled side is switched along with it; otherwise the
  // inner faces would show.
  cube->GetTransform()->SetLocalScale({-3, 3, 3});
  EXPECT_TRUE(Shows(DrawFrame(), 28, 60, frame.At(28, 60).ToColor()));
}

TEST_F(DrawingTest, ASpriteStandsOnItsPivotWithItsTint) {
  const auto renderer = Spawn<SpriteRenderer>();
  // The cut takes the right column of the texture, green below white. At 0.5 pixels per unit each
  // texel is 2 units or 20 screen pixels wide, and with the pivot in the lower left corner the
  // sprite spans (50, 50) to (70, 90).
  renderer->Sprite = New<Sprite>(FourColors(), SpriteCut{.Area = {1, 0, 1, 2}, .Pivot = {}, .PixelsPerUnit = 0.5f});
  renderer->Color = Color::Cyan();

  const Picture frame = DrawFrame();
  // Cyan times green stays green, and cyan times white gives cyan, so each texel yields 20 * 20 =
  // 400 pixels.
  EXPECT_EQ(CountPixels(frame, {50, 50, 20, 20}, Color::Green()), 400);
  EXPECT_EQ(CountPixels(frame, {0, 0, 100, 100}, Color::Cyan()), 400);
  EXPECT_EQ(renderer->WorldBounds(), Bounds::FromMinMax({}, {2, 4, 0}));
}

TEST_F(DrawingTest, RenderingNowSeesTheChangesOfTheSameCall) {
  const auto renderer = Show(Colored(Color::Red()));
  const auto target = New<RenderTexture>(20, 10, 24);
  // A disabled camera takes no part in frames, but Render still draws it at once, with the target
  // set just before.
  camera_->SetEnabled(false);
  camera_->TargetTexture = target;
  camera_->Render();
  // The target's 10 rows show 10 units, so a unit is one pixel and the quad covers 4 * 4 = 16.
  EXPECT_EQ(CountPixels(target->ReadPixels(), {0, 0, 20, 10}, Color::Red()), 16);

  const auto mesh = renderer->GetComponent<MeshHolder>()->OwnMesh();
  // This draws the renderer's own mesh once, so that the next change concerns a mesh that has
  // already been used for drawing.
  camera_->Render();
  // Scaled by 4, the new quad reaches from the origin to 36 units, and so fills the target from
  // its middle pixel (10, 5) to the upper right.
  mesh->SetGeometry(Geometry::Quad({0, 0, 9, 9}));
  // The target stays the active one after this call, which is where ReadPixels below takes its
  // pixels from.
  camera_->RenderWithoutRestoring();
  Texture2D part(4, 4, TextureFormat::RGB24);
  // Source pixel (8, 3) lands on (1, 1). So (0, 0) is untouched, (2, 2) comes from (9, 4) just
  // outside the quad, and (3, 3) from (10, 5), its first pixel.
  part.ReadPixels({8, 3, 3, 3}, 1, 1);
  EXPECT_TRUE(Shows(part.Pixels(), 0, 0, Color::Black()));
  EXPECT_TRUE(Shows(part.Pixels(), 2, 2, Color::Gray()));
  EXPECT_TRUE(Shows(part.Pixels(), 3, 3, Color::Red()));
}

TEST_F(DrawingTest, AntiAliasingSoftensEdgesAlsoWhenTheTextureIsSampled) {
  Show(Colored(Color::White()))->GetTransform()->SetEulerAngles({0, 0, 20});
  camera_->BackgroundColor = Color::Black();
  // Counts the pixels between black and white after copying the target through a shader, which
  // requires the samples to be merged before they are read.
  const auto soft_pixels = [&](int samples) {
    camera_->TargetTexture = New<RenderTexture>(40, 40, 24, samples);
    camera_->Render();
    const auto copy = New<RenderTexture>(40, 40);
    Drawing::Blit(*camera_->TargetTexture, *copy);
    return CountPixels(copy->ReadPixels(), {0, 0, 40, 40}, Color::Gray(), 0.6f);
  };
  // With one sample a pixel is either black or white, and both lie outside the tolerance around
  // gray.
  EXPECT_EQ(soft_pixels(1), 0);
  EXPECT_GT(soft_pixels(8), 20);
}

TEST_F(DrawingTest, BlitRunsOnePassWithPropertiesKeywordsAndDetail) {
  Material material(New<Shader>(R"(
    uniform sampler2D _MainTex, _Other;
    uniform vec4 _MainTex_TexelSize;
    uniform float _Amount;
    #pragma pass
    vec4 Fragment() { return texture(_MainTex, v_uv + vec2(_MainTex_TexelSize.x, 0.0)) * texture(_Other, v_uv); }
    #pragma pass
    vec4 Fragment() {
    #ifdef BLUE_ON
      return vec4(0.0, MAX_LOD > 300, _Amount, 1.0);
    #endif
      return vec4(_Amount, 0.0, 0.0, 1.0);
    })"));
  const auto target = New<RenderTexture>(2, 2);
  // Each call copies the same four colours through one pass, with whatever the material holds at
  // that moment.
  const auto result = [&](int pass) {
    Drawing::Blit(*FourColors(), *target, material, pass);
    return target->ReadPixels();
  };

  // A texel is half the width, so the pixel at uv (0.25, 0.25) reads at 0.75 and finds green. The
  // unset _Other must act as white to leave it so.
  EXPECT_TRUE(Shows(result(0), 0, 0, Color::Green()));
  material.SetTexture("_Other", FourColors());
  // At (0, 1) the shifted read finds the white texel and _Other gives blue, so the product is
  // blue.
  EXPECT_TRUE(Shows(result(0), 0, 1, Color::Blue()));
  material.SetFloat("_Amount", 0.5f);
  EXPECT_TRUE(Shows(result(1), 0, 0, {0.5f, 0, 0}));
  material.Keywords = {"BLUE_ON"};
  // The limit is above 300 until it is set, so the comparison is true and turns into a green of 1.
  // With the limit at 300, as below, 300 > 300 is false and green is 0.
  EXPECT_TRUE(Shows(result(1), 0, 0, {0, 1, 0.5f}));
  Shader::SetGlobalMaximumLod(300);
  EXPECT_TRUE(Shows(result(1), 0, 0, {0, 0, 0.5f}));
  // The shader has passes 0 and 1, so 2 is past the end.
  EXPECT_THROW(result(2), OutOfRangeError);
  EXPECT_THROW(Drawing::Blit(*target, *target), ArgumentError);
}

TEST_F(DrawingTest, WhatCannotBeShadedIsMagentaAndLoggedOnce) {
  const auto broken = New<Shader>("#pragma name Broken\n#pragma pass\nvec4 Fragment() {\n  return nonsense;\n}");
  Show(New<Material>(broken), {-3, 0, 0});
  Show(nullptr, {3, 0, 0});
  ShaderVariantSet variants;
  variants.Variants = {{.Shader = broken}};

  const EngineLogCapture log;
  // Warming up compiles the variant and logs the failure. The frame drawn later uses the same
  // broken variant and must not log it again.
  variants.WarmUp();
  EXPECT_THAT(log.Messages(), ElementsAre(AllOf(HasSubstr("Broken"), HasSubstr("0:4("), HasSubstr("nonsense"))));
  const Picture frame = DrawFrame();
  // The quads span the columns 0 to 40 and 60 to 100, so these pixels are their middles. The
  // missing material is shown in the same colour but adds no message.
  EXPECT_TRUE(Shows(frame, 20, 50, Color::Magenta()));
  EXPECT_TRUE(Shows(frame, 80, 50, Color::Magenta()));
  EXPECT_FALSE(broken->IsSupported());
  EXPECT_EQ(log.Messages().size(), 1u);
}

// Writes one minus each colour of the source to the destination, so two in a row cancel out. With
// Fails set it throws before it has written anything, which lets a test see what the camera does
// with a destination left unfilled.
class Inverting : public Component, public IImageEffect {
 public:
  bool Fails = false;

  void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override {
    if (Fails) throw Error("no effect today");
    const Material material(New<Shader>(R"(
      uniform sampler2D _MainTex;
      vec4 Fragment() { return vec4(1.0 - texture(_MainTex, v_uv).rgb, 1.0); })"));
    Drawing::Blit(source, destination, material);
  }
};

TEST_F(DrawingTest, ImageEffectsReworkTheirCamerasPartOfThePicture) {
  camera_->BackgroundColor = Color::Blue();
  // This camera draws nothing but its blue background, which the right one then keeps because it
  // clears depth alone.
  camera_->CullingMask = 0;
  Show(Colored(Color::Red()), {}, 2);
  const auto right = AddCamera({});
  right->Viewport = {0.5f, 0, 0.5f, 1};
  right->ClearMode = CameraClear::Depth;
  const auto first = right->GetSceneObject()->AddComponent<Inverting>();

  const Picture frame = DrawFrame();
  EXPECT_TRUE(Shows(frame, 25, 10, Color::Blue()));
  // The effect also inverts what the earlier camera left within the viewport: blue (0, 0, 1)
  // becomes yellow (1, 1, 0) and red becomes cyan. The left half lies outside and stays blue.
  EXPECT_TRUE(Shows(frame, 75, 10, Color::Yellow()));
  EXPECT_TRUE(Shows(frame, 75, 50, Color::Cyan()));

  const auto second = right->GetSceneObject()->AddComponent<Inverting>();
  EXPECT_TRUE(Shows(DrawFrame(), 75, 50, Color::Red()));
  second->Fails = true;
  // When the second effect throws, the result of the first is passed on. With the first disabled
  // too, the picture stays as it was drawn.
  EXPECT_TRUE(Shows(DrawFrame(), 75, 50, Color::Cyan()));
  first->SetEnabled(false);
  EXPECT_TRUE(Shows(DrawFrame(), 75, 50, Color::Red()));
  // The pictures lent between the effects have to be back in the pool even after an effect threw.
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(DrawingTest, GroupsSortAmongRenderersAndOverlaysComeLast) {
  const auto renderer = Show(Colored(Color::Red(), BuiltInShaders::Sprite()));
  const DrawBatch in_world = Batch({-4, -4, 8, 8}, Color::Green());
  // The group refers to the batch instead of holding it, so the batch has to live until the last
  // frame of this test.
  through_camera_ = {{.Batches = {&in_world, 1}, .SortingOrder = 1}};
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Green()));
  renderer->SortingOrder = 2;
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Red()));

  const DrawBatch upper = Batch({45, 45, 10, 10}, Color::Blue());
  const DrawBatch lower = Batch({40, 40, 20, 20}, Color::Yellow());
  // The lower order is drawn first, whatever the place in the list, so blue ends up over yellow:
  // 10 * 10 = 100 blue pixels and 20 * 20 - 100 = 300 yellow. Overlay areas are in screen pixels,
  // and even negative orders come after the cameras' renderers.
  overlays_ = {{.Batches = {&upper, 1}, .SortingOrder = -5}, {.Batches = {&lower, 1}, .SortingOrder = -6}};
  const Picture frame = DrawFrame();
  EXPECT_EQ(CountPixels(frame, {0, 0, 100, 100}, Color::Blue()), 100);
  EXPECT_EQ(CountPixels(frame, {0, 0, 100, 100}, Color::Yellow()), 300);
}

TEST_F(DrawingTest, BatchesAreCutByRectanglesAndStencils) {
  using enum StencilState::Operation;
  std::vector<DrawBatch> batches{Batch({0, 0, 40, 40}, Color::White()), Batch({0, 0, 100, 100}, Color::Red()),
                                 Batch({0, 0, 100, 100}, Color::Blue())};
  Picture hole(2, 1, {255, 255, 255});
  // The right half of the first batch is transparent. It must leave no mark in the stencil, so the
  // mask is 20 pixels wide and not 40.
  hole.At(1, 0).a = 0;
  batches[0].Texture = New<Texture2D>(hole);
  batches[0].Texture->Filter = FilterMode::Point;
  // Writes 1 to the stencil where the texture is opaque and leaves the colours alone. The red
  // batch after it passes where it finds that 1, so the order of the two matters.
  batches[0].Stencil = {.OnPass = Replace, .Reference = 1, .WritesColor = false};
  batches[1].Stencil = {.Comparison = StencilState::Test::Equal, .Reference = 1};
  batches[2].ClipRect = {50, 60, 10, 20};
  // The matrix moves the clip rectangle along with the geometry, so blue appears at (60, 70)
  // although the rectangle starts at (50, 60).
  overlays_ = {{.Batches = batches, .LocalToWorld = Matrix4x4::Translate({10, 10, 0})}};

  const Picture frame = DrawFrame();
  EXPECT_EQ(CountPixels(frame, {10, 10, 20, 40}, Color::Red()), 800);
  EXPECT_EQ(CountPixels(frame, {60, 70, 10, 20}, Color::Blue()), 200);
  // Red covers 20 * 40 = 800 and blue 10 * 20 = 200, which leaves 9000 of 10000.
  EXPECT_EQ(CountPixels(frame, {0, 0, 100, 100}, Color::Gray()), 9000);
}

}  // namespace
}  // namespace Engine
