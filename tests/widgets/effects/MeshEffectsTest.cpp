/*
 * Lets components rewrite the mesh of a UI image or text and compares the resulting vertices, and
 * often the drawn pixels, with values worked out by hand. Most tests go through a canvas and read
 * the mesh after a frame, while edge cases such as empty or too small meshes are passed straight
 * to the modifying method. Where several modifiers share an object, each works on the result of
 * the one before.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics/Image.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/effects/mesh/BoxOutline.h"
#include "widgets/effects/mesh/Gradient.h"
#include "widgets/effects/mesh/UIDeformImage.h"

namespace RQFrame {
namespace {

using namespace Testing;

struct MeshEffectsTest : testing::Test {
  MeshEffectsTest() { UseScreen(200, 100); }

  Handle<SceneObject> Show(std::string_view json) const { return InstantiateJson(json, canvas); }

  static Geometry MeshOf(Handle<SceneObject> object) {
    // The mesh is rebuilt during a frame, so reading it without running one would return the state
    // before the last change.
    RunFrames();
    return object->GetComponent<CanvasRenderer>()->GetMesh();
  }

  Handle<Transform> canvas = MakeCanvas();
};

TEST_F(MeshEffectsTest, AGradientReplacesTheColourAndFollowsItsSetters) {
  const auto image = Show(R"({"Image": {"Color": "#00ff0080"}, "Gradient": {"topColor": "#ff0000"}})");
  EXPECT_TRUE(Shows(DrawFrame(), 100, 0, Color::Black()));

  image->GetComponent<Gradient>()->SetBottomColor({0, 0, 255});
  // Row 0 is the bottom. Full red at the top shows that the gradient also replaces the image's
  // half transparent alpha.
  const Picture frame = DrawFrame();
  EXPECT_TRUE(Shows(frame, 100, 99, Color::Red()));
  EXPECT_TRUE(Shows(frame, 100, 50, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows(frame, 100, 0, Color::Blue()));
}

TEST_F(MeshEffectsTest, AGradientTruncatesAndCopesWithMeshesWithoutHeight) {
  const auto gradient = Spawn<Gradient>();
  VertexSet mesh;
  // An empty mesh has no lowest or highest vertex and must pass through unharmed.
  gradient->ModifyMesh(mesh);
  // All corners share one height, so the range is zero. They get the bottom colour instead of the
  // result of a division by zero.
  mesh.AddQuad({0, 0, 1, 0}, {1, 2, 3});
  gradient->ModifyMesh(mesh);
  EXPECT_EQ(mesh.GetVertex(1).Color, (Color32{0, 0, 0}));

  mesh.SetTriangleStream(std::vector<Vertex>{{.Position = {0, 1}}, {.Position = {0, 2}}, {.Position = {1, 0}}});
  gradient->ModifyMesh(mesh);
  // The vertex at height 1 lies halfway between 0 and 2: 255 * 0.5 = 127.5, cut to 127.
  EXPECT_EQ(mesh.GetVertex(0).Color, (Color32{127, 127, 127}));
}

TEST_F(MeshEffectsTest, ABoxOutlineIsFourDiagonalCopiesBeneathTheMeshWhateverItsCounts) {
  const auto image = Show(R"({"size": [20, 20], "Image": {"Color": "#ffffff80"},
                              "BoxOutline": {"EffectColor": "#ff0000c8", "halfSampleCountX": 99}})");
  const auto outline = image->GetComponent<BoxOutline>();
  // The count of 99 is limited to 20, and building the mesh then sets it to 1.
  EXPECT_EQ(outline->halfSampleCountX(), 20);

  const std::vector<Vertex> vertices = MeshOf(image).Vertices;
  // Four copies and the original, with six vertices for the two triangles of each quad.
  ASSERT_EQ(vertices.size(), 30u);
  EXPECT_EQ(outline->halfSampleCountX(), 1);
  for (size_t first = 0; const Vector2 offset : {Vector2{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
    EXPECT_EQ(vertices[first].Position.XY(), (Vector2{-10, -10} + offset));
    // With the graphic's alpha in use, 200 * 128 / 255 gives 100 after the fraction is dropped.
    EXPECT_EQ(vertices[first].Color, (Color32{255, 0, 0, 100}));
    first += 6;
  }
  // The original comes last in the list, so it is drawn above its copies.
  EXPECT_EQ(vertices[24], (Vertex{{-10, -10}, {255, 255, 255, 128}, {0, 0}}));

  outline->SetUseGraphicAlpha(false);
  EXPECT_EQ(MeshOf(image).Vertices[0].Color.a, 200);
  std::vector<Vertex> few(3);
  // The range ends at 4, beyond the three vertices in the list, and must be refused before
  // anything is read there.
  EXPECT_THROW(outline->ApplyShadow(few, {}, 1, 4, 0, 0), OutOfRangeError);
}

TEST_F(MeshEffectsTest, AnOutlinedTextShowsItsGradientOverTheOutline) {
  Show(R"({"size": [200, 100], "Text": {"Text": "HI骰", "FontSize": 64},
           "Gradient": {"topColor": "#ffff00", "bottomColor": "#ff0000"},
           "BoxOutline": {"EffectColor": "#0000ff", "EffectDistance": [2, 2]}})");
  const Picture frame = DrawFrame();
  // The gradient's green falls from 1 at the top to 0 at the bottom, so the first two colours
  // stand for the upper and lower parts of the letters, and blue for the outline around them.
  for (const Color color : {Color{1, 0.8f, 0}, Color{1, 0.3f, 0}, Color::Blue()}) {
    EXPECT_GT(CountPixels(frame, {0, 0, 200, 100}, color), 100) << color.ToString();
  }
}

TEST_F(MeshEffectsTest, DeformingMovesEachCornerOfAQuadAndOfNothingSmaller) {
  const LogCapture log;
  const auto image = Show(R"({"size": [60, 60], "Image": {},
      "UIDeformImage": {"lbTrans": [-20, 1], "ltTrans": [10, 2], "rtTrans": [-10, 3], "rbTrans": [20, 4]}})");
  std::vector<Vector2> corners;
  for (const Vertex& vertex : MeshOf(image).Vertices) corners.push_back(vertex.Position.XY());
  // The corners start 30 from the centre in the order left bottom, left top, right top, right
  // bottom. The first becomes (-30 - 20, -30 + 1) = (-50, -29).
  EXPECT_EQ(corners, (std::vector<Vector2>{{-50, -29}, {-20, 32}, {20, 33}, {50, -26}}));
  // This pixel is 40 left of the centre, outside the undeformed square.
  EXPECT_TRUE(Shows(DrawFrame(), 60, 25, Color::White()));
  EXPECT_EQ(log.Count(" PolygonImage On Start"), 1);

  VertexSet triangle;
  triangle.SetTriangleStream(std::vector<Vertex>(3));
  image->GetComponent<UIDeformImage>()->ModifyMesh(triangle);
  // Three vertices are fewer than a quad has, so nothing is moved.
  EXPECT_EQ(triangle.GetVertex(0), Vertex());
}

TEST_F(MeshEffectsTest, OnlyASimpleImageOfATightSpriteBecomesAPolygon) {
  OpenBundle("art", {{"Box.shapes", R"({"Size": [16, 16], "Shapes": [{}]})"},
                     {"Peak.shapes", R"({"Size": [16, 16], "Shapes": [{}], "Pivot": [0, 0.25],
                                         "Vertices": [[0, 0], [4, 16], [16, 0]], "Triangles": [0, 1, 2]})"}});
  const LogCapture log;
  const auto peak = Show(R"({"size": [160, 80], "Image": {"Sprite": "@art/Peak", "Color": "#00ff00"},
                             "UIPolygonImage": {}})");
  const Geometry mesh = MeshOf(peak);
  ASSERT_EQ(mesh.Indices, (std::vector<uint32_t>{0, 1, 2}));
  // The sprite's 16 by 16 pixels are stretched to 160 by 80. The vertex (4, 16) lands at 4 * 10 -
  // 80 = -40 and 16 * 5 - 40 = 40, and the sprite's pivot does not shift it.
  EXPECT_TRUE(Near(mesh.Vertices[1].Position, {-40, 40}));
  EXPECT_TRUE(Near(mesh.Vertices[1].Uv, {0.25f, 1}));
  const Picture frame = DrawFrame();
  EXPECT_TRUE(Shows(frame, 60, 80, Color::Green()));
  // This point is inside the image's rectangle but outside the triangle.
  EXPECT_TRUE(Shows(frame, 160, 80, Color::Black()));

  peak->GetComponent<Image>()->SetType(ImageType::Sliced);
  // A sliced image keeps its ordinary mesh of quads, hence a multiple of four vertices.
  EXPECT_EQ(MeshOf(peak).Vertices.size() % 4, 0u);
  EXPECT_EQ(MeshOf(Show(R"({"Image": {"Sprite": "@art/Box"}, "UIPolygonImage": {}})")).Vertices.size(), 4u);
  // One line for each of the three meshes built: the polygon, the sliced image and the box sprite,
  // whose two triangles are no gain over a quad.
  EXPECT_THAT(log.Lines(),
              testing::ElementsAre(" PolygonImage   ModifyMesh(VertexSet vh)", " PolygonImage  != Image.Type.Simple",
                                   " PolygonImage  only 2 triangles"));
}

}  // namespace
}  // namespace RQFrame
