#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/text/Text.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/effects/color/RQColor.h"
#include "widgets/effects/color/RQGray.h"
#include "widgets/effects/mesh/Gradient.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr std::string_view kChildren = R"("children": {
  "Face": {"size": [200, 100], "Image": {"Color": "#ff0000"}},
  "Window": {"anchor": "bottom-right", "size": [20, 20], "Image": {"Color": "#00ff00"}, "Mask": {}},
  "Hidden": {"active": false, "Image": {"Color": "#0000ff"}},
  "Title": {"size": [200, 100], "Text": {"Text": "Win!", "FontSize": 56, "Color": "#00ffff"},
            "Gradient": {"topColor": "#ffff00", "bottomColor": "#ff8000"},
            "BoxOutline": {"EffectColor": "#000080"}, "Outline": {"EffectColor": "#008000"}},
  "Plain": {"Text": {"Color": "#ff00ff"}}
})";

struct RecolorTest : testing::Test {
  void ShowCard(std::string_view effect) {
    UseScreen(200, 100);
    card = InstantiateJson(R"({"anchor": "fill", )" + std::string(kChildren) + ", " + std::string(effect) + "}",
                           MakeCanvas());
  }

  Color ColorOf(std::string_view path) const { return At<Graphic>(card, path)->GetColor(); }

  Handle<SceneObject> card;
};

TEST_F(RecolorTest, AGreyedSubtreeComesBackToTheSameMeshAndPixels) {
  ShowCard(R"("RQGray": {"imageGrayMaterial": "@shaders.quab/Gray"})");
  const auto gray = card->GetComponent<RQGray>();
  const auto title = At<CanvasRenderer>(card, "Title");
  const Picture before = DrawFrame();
  const Geometry mesh = title->GetMesh();

  gray->setGray(true);
  gray->setGray(true);
  const Picture greyed = DrawFrame();
  EXPECT_TRUE(Shows(greyed, 5, 5, {0.3f, 0.3f, 0.3f}));
  EXPECT_TRUE(Shows(greyed, 190, 10, Color::Green()));
  ASSERT_FALSE(mesh.Vertices.empty());
  for (const Vertex& vertex : title->GetMesh().Vertices) ASSERT_EQ(vertex.Color, (Color32{209, 209, 209}));
  EXPECT_EQ(At<Image>(card, "Hidden")->OwnMaterial(), gray->imageGrayMaterial);

  gray->SetEnableGray(false);
  EXPECT_TRUE(DrawFrame() == before);
  EXPECT_TRUE(title->GetMesh() == mesh);
  EXPECT_EQ(ColorOf("Title"), Color::Cyan());
  EXPECT_FALSE(At<Image>(card, "Hidden")->OwnMaterial());
}

TEST_F(RecolorTest, ATemplateThatStartsPaintedStillHasItsOwnColoursToGoBackTo) {
  ShowCard(R"("RQColor": {"textColor": [0.3, 0.7, 2, 1], "enableColor": true})");
  const auto paint = card->GetComponent<RQColor>();
  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, {0.3f, 0.7f, 1}));
  EXPECT_EQ(ColorOf("Hidden"), paint->textColor);
  EXPECT_EQ(ColorOf("Window"), Color::Green());
  EXPECT_EQ(At<Shadow>(card, "Title")->EffectColor(), paint->textColor);
  // 76.5 and 178.5 go to their even neighbours.
  EXPECT_EQ(At<Gradient>(card, "Title")->BottomColor(), (Color32{76, 178, 255}));

  paint->setColor(Color::Black());
  paint->setColor(Color::White());
  EXPECT_EQ(ColorOf("Face"), Color::Red());
  EXPECT_EQ(ColorOf("Plain"), Color::Magenta());
  EXPECT_EQ(At<Gradient>(card, "Title")->BottomColor(), (Color32{255, 128, 0}));
}

TEST_F(RecolorTest, WhatWasSavedFirstStaysWhileElementsComeAndGo) {
  ShowCard(R"("RQColor": {"textColor": "#000000", "enableColor": true})");
  const auto paint = card->GetComponent<RQColor>();
  paint->SetEnableColor(false);
  At<Image>(card, "Face")->SetColor(Color::Yellow());
  const auto late = At<Text>(card, "Plain")->GetSceneObject()->AddComponent<Outline>();
  late->SetEffectColor(Color::Blue());
  DestroyNow(At<Text>(card, "Title")->GetSceneObject());
  RunFrames();

  paint->SetEnableColor(true);
  paint->SetEnabled(false);
  EXPECT_EQ(late->EffectColor(), Color::Black());

  paint->textColor = Color::White();
  paint->SetEnabled(true);
  EXPECT_EQ(ColorOf("Face"), Color::Red());
  EXPECT_EQ(late->EffectColor(), Color::Blue());
}

}  // namespace
}  // namespace RQFrame
