/*
 * Shows a UI image with a fading component and samples its opacity as time advances. One group of
 * tests follows the canvas group's alpha together with the moment the image begins to take input,
 * and the other follows the alpha of the image's own material. Switching the object off and on
 * restarts a fade, which several tests use to compare a first run with a second.
 */
#include "actions/RQActionBehaviour.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/effects/alpha/UIImageAlphaEffect.h"
#include "widgets/effects/alpha/UIVertexLitAlphaEffect.h"

namespace RQFrame {
namespace {

using namespace Testing;

struct AlphaEffectsTest : testing::Test {
  AlphaEffectsTest() {
    UseScreen(32, 32);
    Spawn<RQAction::RQActionBehaviour>();
  }

  void Show(std::string_view json) { object = InstantiateJson(json, MakeCanvas()); }
  // The image starts without taking input, so a later true must come from the effect.
  void ShowFading() { Show(R"({"Image": {"RaycastTarget": false}, "UIImageAlphaEffect": {}})"); }
  // Scaled to 0 to 255, the unit of the values given to StartFade.
  float Opacity() const { return object->GetComponent<CanvasGroup>()->Alpha() * 255; }
  bool TakesInput() const { return object->GetComponent<Image>()->RaycastTarget; }

  void Reactivate() const {
    object->SetActive(false);
    object->SetActive(true);
  }

  Handle<SceneObject> object;
};

TEST_F(AlphaEffectsTest, AnImageEasesInAtEachEnablingAndThenTakesInput) {
  ShowFading();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Opacity(), 0);
    RunSeconds(0.25 + kFrameSeconds);
    // An even ramp is not expected here: about 16 of the final 128 is an eighth of the way, as the
    // fade starts slowly.
    EXPECT_NEAR(Opacity(), 16, 6);
    // Enabling again resets the opacity but not the input, so the second round takes input from
    // its start.
    EXPECT_EQ(TakesInput(), round > 0);
    RunSeconds(0.5);
    EXPECT_TRUE(Shows(DrawFrame(), 16, 16, Color::Gray()));
    EXPECT_TRUE(TakesInput());
    Reactivate();
  }
}

TEST_F(AlphaEffectsTest, StartFadeTakesThePlaceOfTheTemplatesFadeAndStartsFromWhereTheOpacityIs) {
  ShowFading();
  const auto effect = object->GetComponent<UIImageAlphaEffect>();
  // The fade begins near 0 and not at 200, so after two frames the opacity is still below 10. It
  // ends at 255 instead of the template's 128.
  effect->StartFade(0.25f, 255, 200);
  RunFrames(2);
  EXPECT_LT(Opacity(), 10);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Opacity(), 255);

  Reactivate();
  effect->RunFadeAction();
  effect->Destroy();
  RunSeconds(1);
  // This run ends at 200, the last argument of StartFade, although Destroy was called right after
  // the fade began.
  EXPECT_FLOAT_EQ(Opacity(), 200);
}

TEST_F(AlphaEffectsTest, AFadeOutlivesItsComponentWithoutCallingIt) {
  const EngineLogCapture log;
  ShowFading();
  RunFrames(2);
  // The fade still reaches 128 by itself, but the image never starts to take input, because that
  // step needs the component.
  Destroy(object->GetComponent<UIImageAlphaEffect>());
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Opacity(), 128);
  EXPECT_FALSE(TakesInput());
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(AlphaEffectsTest, AMaterialsAlphaRampsUpHoldsAndStartsAgain) {
  Show(R"({"Image": {"Material": {"Shader": "@engine/Shaders/UI", "Properties": {"_Color": "#00ff00"}}},
           "UIVertexLitAlphaEffect": {"mainColorTo": 204}})");
  const auto material = object->GetComponent<Image>()->OwnMaterial();
  RunSeconds(0.25);
  // The target 204 is 204 / 255 = 0.8. Halfway up, the alpha is 0.4, which over black gives green
  // at 0.4.
  EXPECT_TRUE(Shows(DrawFrame(), 16, 16, {0, 0.4f, 0}));
  RunSeconds(1);
  EXPECT_TRUE(Near(material->MainColor(), {0, 1, 0, 0.8f}));

  Reactivate();
  // A frame of no length shows the ramp's start value before any time has passed.
  RunFrames(1, 0);
  EXPECT_EQ(material->MainColor().a, 0);
  // A ramp without duration must land on its end value at once, even in a frame of no length.
  object->GetComponent<UIVertexLitAlphaEffect>()->time = 0;
  RunFrames(1, 0);
  EXPECT_FLOAT_EQ(material->MainColor().a, 0.8f);
}

TEST_F(AlphaEffectsTest, TheDefaultMaterialOfAllImagesIsNeverFaded) {
  // This image names no material and so draws with the one shared by others, where a fade would
  // show on all of them.
  Show(R"({"Image": {}, "UIVertexLitAlphaEffect": {}})");
  RunFrames();
  EXPECT_EQ(Material::DefaultUI()->MainColor(), Color::White());
}

}  // namespace
}  // namespace RQFrame
