/*
 * Checks the meshes that graphics produce and the pixels they put on the screen. VerticesOf forces
 * the canvases to update and reads the finished mesh, which needs no frame, while the pixel checks
 * draw a whole frame. FramedSprite supplies a texture whose border and middle differ in colour, so
 * counting one colour measures one part.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Shadow.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;

// The reference points into the renderer's own mesh, so fetch it again after each change to the
// graphic.
const std::vector<Vertex>& VerticesOf(Handle<Graphic> graphic) {
  Canvas::ForceUpdateCanvases();
  return graphic->GetCanvasRenderer()->GetMesh().Vertices;
}

/// Six pixels square: a red border of two around a blue middle.
std::shared_ptr<Sprite> FramedSprite() {
  Picture picture(6, 6, {255, 0, 0});
  picture.Paste(Picture(2, 2, {0, 0, 255}), 2, 2);
  const auto texture = New<Texture2D>(picture);
  // Without point filtering red and blue would blend at their edges, and the exact pixel counts
  // would fail.
  texture->Filter = FilterMode::Point;
  return New<Sprite>(texture, SpriteCut{.Border = {2, 2, 2, 2}});
}

TEST(Graphic, AnObjectTakesOnlyOne) {
  const auto image = Spawn<Image>();
  EXPECT_FALSE(image->GetSceneObject()->AddComponent<RawImage>());
  DestroyNow(image);
  EXPECT_TRUE(image->GetSceneObject()->AddComponent<RawImage>());
  // The second graphic uses the renderer that the first one left behind.
  EXPECT_EQ(image->GetComponents<CanvasRenderer>().size(), 1);
}

TEST(Graphic, EffectsFollowTheFillInComponentOrder) {
  struct Doubler : MeshEffect {
    void ModifyMesh(VertexSet& mesh) override {
      for (Vertex& vertex : mesh.Vertices()) vertex.Position *= 2.0f;
    }
  };
  const auto image = Spawn<Image>();
  EXPECT_THAT(VerticesOf(image), testing::ElementsAre(testing::Field(&Vertex::Position, Vector3{-50, -50}),
                                                      testing::Field(&Vertex::Position, Vector3{-50, 50}),
                                                      testing::Field(&Vertex::Position, Vector3{50, 50}),
                                                      testing::Field(&Vertex::Position, Vector3{50, -50})));

  const auto shadow = image->GetSceneObject()->AddComponent<Shadow>();
  image->GetSceneObject()->AddComponent<Doubler>();
  image->SetColor({1, 1, 1, 0.5f});
  // Effects work on triangles: 6 vertices for the shadow, which comes first, and 6 for the image.
  ASSERT_EQ(VerticesOf(image).size(), 12);
  // The shadow moves (-50, -50) to (-49, -51), then Doubler doubles it. The reverse order would
  // give (-99, -101). Alpha is the image's half times the shadow's half, 64 of 255.
  EXPECT_EQ(VerticesOf(image)[0].Position, (Vector3{-98, -102}));
  EXPECT_EQ(VerticesOf(image)[0].Color, (Color32{0, 0, 0, 64}));

  shadow->SetEnabled(false);
  image->GetSceneObject()->AddComponent<Outline>();
  // Four copies and the image itself make 5 * 6 vertices; the disabled shadow adds none.
  EXPECT_EQ(VerticesOf(image).size(), 30);
}

TEST(Image, ASlicedBorderKeepsItsSizeAndShrinksOnlyWhenItMust) {
  UseScreen(20, 20);
  const auto image = Spawn<Image>("Image", Spawn<Canvas>()->GetTransform());
  image->SetSprite(FramedSprite());
  image->SetType(ImageType::Sliced);
  image->GetRectTransform()->SetSizeDelta({20, 10});
  // Borders of 2 on each side leave 20 - 4 by 10 - 4.
  EXPECT_EQ(CountPixels(DrawFrame(), {0, 0, 20, 20}, Color::Blue()), 16 * 6);

  // Two borders of 2 do not fit in a width of 2, so they shrink to 1 each and no blue is left.
  image->GetRectTransform()->SetSizeDelta({2, 10});
  EXPECT_EQ(CountPixels(DrawFrame(), {0, 0, 20, 20}, Color::Red()), 2 * 10);

  image->SetType(ImageType::Tiled);
  image->GetRectTransform()->SetSizeDelta({9, 6});
  // The middle is 9 - 4 = 5 wide and takes three tiles of 2, the last one cut. With two border
  // columns and three rows that makes 15 quads.
  EXPECT_EQ(VerticesOf(image).size(), (2 + 3) * 3 * 4);
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform()->SizeDelta(), (Vector2{6, 6}));
}

TEST(RawImage, ShowsThePartOfTheTextureThatItsUvRectNames) {
  UseScreen(20, 20);
  const auto image = Spawn<RawImage>("Image", Spawn<Canvas>()->GetTransform());
  image->SetTexture(FramedSprite()->Texture());
  // A quarter of 6 pixels is 1.5, inside the red border. The whole texture would show blue here.
  image->SetUvRect({0, 0, 0.25f, 0.25f});
  EXPECT_TRUE(Shows(DrawFrame(), 10, 10, Color::Red()));
}

}  // namespace
}  // namespace Engine
