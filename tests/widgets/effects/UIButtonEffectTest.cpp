#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/effects/UIButtonEffect.h"

namespace RQFrame {
namespace {

using namespace Testing;

struct UIButtonEffectTest : testing::Test {
  UIButtonEffectTest() {
    UseScreen(32, 32);
    const auto square = [](std::string fill) { return R"({"Size": [8, 8], "Shapes": [{"Fill": ")" + fill + R"("}]})"; };
    OpenBundle(
        "art",
        {{"Red.shapes", square("#ff0000")}, {"Green.shapes", square("#00ff00")}, {"Blue.shapes", square("#0000ff")}});
    object = InstantiateJson(R"({
      "Image": {},
      "Button": {"Transition": "SpriteSwap", "SpriteState": {"Selected": "@art/Blue", "Disabled": "@art/Blue"}},
      "UIButtonEffect": {"EffectSceneObj": "Sparks", "ImgNormal": "@art/Red", "ImgPressed": "@art/Green"},
      "children": {"Sparks": {"active": false}}})",
                             MakeCanvas());
    effect = object->GetComponent<IUIStateEffect>();
  }

  bool ShowsSparks() const { return At<Transform>(object, "Sparks")->GetSceneObject()->ActiveSelf(); }

  Handle<SceneObject> object;
  Handle<IUIStateEffect> effect;
};

TEST_F(UIButtonEffectTest, AnActiveButtonWearsTheEffectsSprites) {
  effect->SetActive(true);
  EXPECT_TRUE(ShowsSparks());
  EXPECT_TRUE(Shows(DrawFrame(), 16, 16, Color::Red()));
  PressAt({16, 16});
  EXPECT_TRUE(Shows(DrawFrame(), 16, 16, Color::Green()));
  Release();
  EXPECT_TRUE(Shows(DrawFrame(), 16, 16, Color::Red()));
  object->GetComponent<Button>()->SetInteractable(false);
  EXPECT_TRUE(Shows(DrawFrame(), 16, 16, Color::Blue()));
}

TEST_F(UIButtonEffectTest, TheButtonGetsBackWhatItHadEvenWhereThatWasNothing) {
  const auto button = object->GetComponent<Button>();
  const SpriteState own = button->GetSpriteState();
  for (const bool active : {false, true, true, false}) effect->SetActive(active);
  EXPECT_TRUE(button->GetSpriteState() == own);
  EXPECT_FALSE(button->GetImage()->GetSprite());
  EXPECT_FALSE(ShowsSparks());

  button->GetImage()->SetSprite(own.Selected);
  effect->SetActive(false);
  EXPECT_EQ(button->GetImage()->GetSprite(), own.Selected);

  DestroyNow(button);
  effect->SetActive(true);
  EXPECT_TRUE(ShowsSparks());
}

}  // namespace
}  // namespace RQFrame
