/*
 * Tests the rendering diagnostics: a canvas check that blinks a canvas when it is rebuilt, an
 * overdraw view that swaps materials, and a profiler that times chosen renderers or graphics.
 * These tools change the live scene, so the tests look as much at what is put back as at what is
 * shown. Blinking is read frame by frame as a string of alphas. Timing runs on a stepped clock
 * that a slow camera effect moves forward, which makes the costs exact numbers.
 */
#include <gmock/gmock.h>

#include "devtools/profilers/CanvasChecker.h"
#include "devtools/profilers/CanvasMaterials.h"
#include "devtools/profilers/ProfilerItemOverdrawChecker.h"
#include "devtools/profilers/SceneProfiler.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "support/systems/DevTools.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// The alpha of each canvas's group over the next frames: "1", "0", or "~" for one between.
std::vector<std::string> Blinks(const std::vector<Handle<Transform>>& canvases, int frames) {
  std::vector<std::string> traces(canvases.size());
  for (int frame = 0; frame < frames; ++frame) {
    RunFrames();
    for (size_t index = 0; index < canvases.size(); ++index) {
      const auto group = canvases[index]->GetComponent<CanvasGroup>();
      // A canvas without a group is drawn in full and so counts as 1.
      traces[index] += !group || group->Alpha() == 1 ? '1' : group->Alpha() == 0 ? '0' : '~';
    }
  }
  return traces;
}

// Moving an element is enough to have its canvas rebuilt, which is what the check watches for.
void Nudge(Handle<Component> element) {
  element->GetTransform()->SetLocalPosition(element->GetTransform()->LocalPosition() + Vector3::Right());
}

TEST(CanvasCheck, AMovedElementBlinksOnlyItsOwnCanvas) {
  const auto outer = MakeCanvas();
  const auto nested = Spawn<Canvas>("Nested", outer)->GetTransform();
  const auto other = MakeCanvas();
  const auto in_outer = Spawn<Image>("Image", Spawn<Transform>("Holder", outer));
  const auto in_nested = Spawn<Image>("Image", nested);
  Spawn<Image>("Image", other);
  const auto overlay = OpenDebugOverlay();
  // Looked up anew at each call, because closing the overlay destroys its items.
  const auto toggle = [&] { return overlay->itemsContainer->Find("Canvas rebuilds")->GetComponent<Toggle>(); };
  const size_t components = outer->GetSceneObject()->Components().size();

  toggle()->SetIsOn(true);
  // The overlay's own canvas is left out of the check.
  EXPECT_FALSE(overlay->GetComponent<CanvasTesterImage>());
  EXPECT_THAT(Blinks({outer, nested, other}, 4), testing::Each("1111"));
  Nudge(in_nested);
  // A blink shows the canvas's own alpha for one frame, then 1, 0, 1, 0, and then its own alpha
  // again. That alpha is 1 here, which gives 11010111.
  EXPECT_THAT(Blinks({outer, nested, other}, 8), ElementsAre("11111111", "11010111", "11111111"));

  overlay->doSwitch();
  Nudge(in_outer);
  EXPECT_THAT(Blinks({outer, nested}, 2), ElementsAre("11", "11"));
  Nudge(in_outer);
  // With the two frames before, this reads 11010111, a single blink, although the canvas was
  // rebuilt again in the middle of it. Closing the overlay has not ended the check either.
  EXPECT_THAT(Blinks({outer, nested}, 6), ElementsAre("010111", "111111")) << "it goes on, and does not start anew";

  overlay->doSwitch();
  RunFrames();
  toggle()->SetIsOn(true);
  EXPECT_TRUE(outer->GetComponent<CanvasTesterImage>());
  toggle()->SetIsOn(false);
  // Switching off takes away the components that the check had added.
  EXPECT_EQ(outer->GetSceneObject()->Components().size(), components);
}

TEST(CanvasCheck, GivesAnExistingGroupItsAlphaBack) {
  const auto canvas = MakeCanvas();
  const auto group = canvas->GetSceneObject()->AddComponent<CanvasGroup>();
  const auto image = Spawn<Image>("Image", canvas);
  group->SetAlpha(0.25f);
  SceneProfiler::enableCanvasCheck(nullptr);
  // This does not end a check that was started through SceneProfiler: the canvas blinks now and
  // again after the nudge below.
  CanvasChecker::disableCanvasCheck();
  EXPECT_THAT(Blinks({canvas}, 7), ElementsAre("~1010~~"));
  EXPECT_EQ(group->Alpha(), 0.25f);

  Nudge(image);
  RunFrames(2);
  // The game changes the alpha in the middle of a blink. The next frame still shows the blink's 0,
  // but ending the check must give back this 0.5 and not the 0.25 from before.
  group->SetAlpha(0.5f);
  EXPECT_THAT(Blinks({canvas}, 1), ElementsAre("0"));
  SceneProfiler::disableCanvasCheck();
  EXPECT_EQ(group->Alpha(), 0.5f);
}

TEST(CanvasCheck, LeavesItsOwnGroupOnceTheGameHidesTheCanvasWithIt) {
  const auto canvas = MakeCanvas();
  Spawn<Image>("Image", canvas);
  CanvasChecker::enableCanvasCheck(nullptr);
  // Seven frames cover a whole blink, so the check has given the canvas a group by then.
  RunFrames(7);
  const auto group = canvas->GetComponent<CanvasGroup>();
  ASSERT_TRUE(group);

  group->SetAlpha(0.0f);
  // The game now uses the group that the check added. Removing it would make the hidden canvas
  // visible again, so it stays.
  CanvasChecker::disableCanvasCheck();
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST(Overdraw, ShowsLayersAndPutsEverythingBackWhenTheOverlayCloses) {
  UseScreen(1334, 750);
  Spawn<Camera>("Later")->ClearMode = CameraClear::Depth;
  const auto camera = Spawn<Camera>("First");
  // Drawn before the other camera, this one provides the background, and with an empty mask it
  // draws no objects. Its odd settings are there to be restored at the end.
  camera->Depth = -1;
  camera->CullingMask = 0;
  camera->BackgroundColor = Color::Blue();
  camera->ClearMode = CameraClear::Nothing;
  const auto cube = SpawnCube("Cube");
  const auto doomed = SpawnCube("Doomed");
  // Covers an empty slot, a material of another kind and a copy of the first. The empty slot must
  // stay empty, and the copy must get the same replacement as its original.
  const MaterialList materials = {Material::DefaultLit(), nullptr, Material::DefaultSprite(),
                                  Material::DefaultLit()->Copy()};
  cube->SetSharedMaterials(materials);
  cube->SetEnabled(false);
  const auto canvas = MakeCanvas();
  const auto image = InstantiateJson(R"({"anchor": "left", "Image": {}})", canvas)->GetComponent<Image>();
  InstantiateJson(R"({"anchor": "left", "size": [50, 50], "Image": {}})", canvas);
  const auto late = Spawn<Image>("Late", canvas);
  late->SetEnabled(false);
  const auto overlay = OpenDebugOverlay();
  const auto item = overlay->GetComponentInChildren<ProfilerItemOverdrawChecker>();

  Tap(item);
  // Switches the view off again, which has to take the count out of the label before the third tap
  // brings it back.
  Tap(item);
  EXPECT_EQ(item->text->GetText(), "Overdraw");
  Tap(item);
  EXPECT_EQ(item->text->GetText(), "Overdraw\n4");
  const MaterialList replaced = cube->SharedMaterials();
  EXPECT_THAT(replaced, ElementsAre(doomed->SharedMaterial(), nullptr, testing::Ne(replaced[0]), replaced[0]));
  EXPECT_EQ(replaced[2]->RenderQueue, 3000);
  // The overlay's own text keeps its material and stays readable.
  EXPECT_EQ(item->text->GetCanvasRenderer()->GetMaterial(), Material::DefaultText());
  const Picture picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 200, 375, Color::Black()));
  // Each layer adds the same colour. At 75 only the wide image is hit; at 25 the narrow one lies
  // over it and the values double.
  EXPECT_TRUE(Shows(picture, 75, 375, {0.2f, 0.125f, 0.06f}));
  EXPECT_TRUE(Shows(picture, 667, 375, {0.2f, 0.125f, 0.06f})) << "a cube's far side is not drawn";
  EXPECT_TRUE(Shows(picture, 25, 375, {0.4f, 0.25f, 0.12f}));

  // The scene changes while the materials are swapped: one renderer disappears and one graphic
  // appears. Closing the overlay has to cope with both.
  DestroyNow(doomed);
  late->SetEnabled(true);
  RunFrames();
  overlay->doSwitch();
  RunFrames();
  EXPECT_EQ(cube->SharedMaterials(), materials);
  EXPECT_THAT(CanvasMaterials::Of(*image->GetCanvasRenderer()), ElementsAre(Material::DefaultUI()));
  EXPECT_THAT(CanvasMaterials::Of(*late->GetCanvasRenderer()), ElementsAre(Material::DefaultUI()));
  EXPECT_EQ(camera->BackgroundColor, Color::Blue());
  EXPECT_EQ(camera->ClearMode, CameraClear::Nothing);
  // The replacements belong to the overdraw view, which destroys them when it ends.
  EXPECT_TRUE(replaced[0]->IsDestroyed());
}

/// Notes each picture of its camera, and takes a second of the stepped clock for everything that is enabled.
class SlowLens : public Component, public IImageEffect {
 public:
  static inline std::string Trace;

  void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override {
    const auto drawn = std::ssize(Renderer::AllEnabled()) +
                       std::ranges::count_if(Scene::FindAll<Graphic>(), [](Handle<Graphic> graphic) {
                         return graphic->Enabled() && graphic->GetCanvas()->Enabled();
                       });
    Trace += Name() + std::to_string(drawn) + " ";
    // The fixed 10 stands for what a camera costs with nothing to draw. The profiler has to
    // subtract it, leaving one second for each thing drawn.
    Time::Spend(10.0 + static_cast<double>(drawn));
    // The effect has to pass the picture on, or the target texture would stay empty.
    Drawing::Blit(source, destination);
  }
};

Handle<Camera> SlowCamera(std::string name, float depth, int mask = -1) {
  const auto camera = Spawn<Camera>(std::move(name));
  camera->GetSceneObject()->AddComponent<SlowLens>();
  camera->Depth = depth;
  camera->CullingMask = mask;
  return camera;
}

TEST(SceneProfiler, TimesRenderersThroughTheCamerasThatSeeThem) {
  const auto rt = New<RenderTexture>(16, 16, 8);
  const auto last = SlowCamera("b", 2);
  SlowCamera("a", 1);
  // Neither this camera nor the next may appear in the trace: its mask does not include the cubes'
  // layer, and busy already draws into a texture of its own.
  SlowCamera("blind", 0, 0b10);
  SlowCamera("busy", 0)->TargetTexture = New<RenderTexture>(4, 4);
  const auto subject = SpawnCube("Subject");
  const auto off = SpawnCube("Off");
  const auto other = SpawnCube("Other");
  off->SetEnabled(false);
  Spawn<Image>("Image", MakeCanvas());
  const auto hidden_canvas = Spawn<Canvas>();
  hidden_canvas->SetEnabled(false);

  // The trace shows three rounds with everything off and two with the subjects on. An empty round
  // takes 10 + 10 and a full one 12 + 12, so the cost is 4 a round. Off is switched on for its
  // measurement, and a runs before b because of its lower depth.
  EXPECT_EQ(SceneProfiler::dumpRender({subject, off}, rt, 2), 4.0f);
  EXPECT_EQ(SlowLens::Trace, "a0 b0 a0 b0 a0 b0 a2 b2 a2 b2 ");
  EXPECT_FALSE(Shows(rt->ReadPixels(), 8, 8, Color::Black()));
  EXPECT_EQ(SceneProfiler::dumpRender({subject}, rt, 0), 0.0f);
  std::vector<float> costs;
  // Two cameras see each renderer, so the groups cost 2, 0 and 4. The sum is returned, and the
  // single costs go into the list.
  EXPECT_EQ(SceneProfiler::dumpRenders({{subject}, {}, {off, other}}, rt, 1, costs), 6.0f);
  EXPECT_THAT(costs, ElementsAre(2, 0, 4));

  EXPECT_TRUE(subject->Enabled() && other->Enabled());
  EXPECT_FALSE(off->Enabled() || hidden_canvas->Enabled() || last->TargetTexture || RenderTexture::Active());
}

TEST(SceneProfiler, TimesGraphicsThroughTheirCanvasesCameras) {
  const auto rt = New<RenderTexture>(16, 16, 8);
  const auto camera = SlowCamera("c", 0);
  // This camera is used although it has its own target, because the canvas names it. The target
  // must be back afterwards.
  const auto own_target = camera->TargetTexture = New<RenderTexture>(4, 4);
  const auto canvas = Spawn<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  const auto first = Spawn<Image>("First", canvas->GetTransform());
  const auto off = Spawn<Image>("Off", canvas->GetTransform());
  const auto on_overlay = Spawn<Image>("Image", MakeCanvas());
  const auto cube = SpawnCube("Cube");
  off->SetEnabled(false);

  // The cube stays on here and counts as 1 in each round, so it cancels out: 3 - 1 leaves 2 for
  // the two images.
  EXPECT_EQ(SceneProfiler::processUI({first, off}, rt, 2), 2.0f);
  EXPECT_EQ(std::exchange(SlowLens::Trace, ""), "c1 c1 c1 c3 c3 ");
  std::vector<float> costs = {7};
  // Here the cube is switched off too, so the empty rounds read c0. The image on the overlay
  // canvas has no camera to be timed through: it costs 0 and leaves no trace. Costs are appended,
  // so the 7 stays in front.
  EXPECT_EQ(SceneProfiler::dumpUIs({{first}, {on_overlay}, {off, first}}, rt, 1, costs), 3.0f);
  EXPECT_THAT(costs, ElementsAre(7, 1, 0, 2));
  EXPECT_EQ(SlowLens::Trace, "c0 c0 c1 c0 c0 c2 ");
  EXPECT_TRUE(Shows(rt->ReadPixels(), 8, 8, Color::White()));
  EXPECT_THROW(SceneProfiler::dumpUI({first}, nullptr, 1), ArgumentNullError);

  EXPECT_TRUE(first->Enabled() && on_overlay->Enabled() && cube->Enabled());
  EXPECT_FALSE(off->Enabled());
  EXPECT_EQ(camera->TargetTexture, own_target);
}

}  // namespace
}  // namespace RQFrame
