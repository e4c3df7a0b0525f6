/*
 * Builds small bundles from texts in memory and checks what loading makes of pictures, options,
 * shapes, shaders, materials and meshes. Sources pass through OpenBundle or BundleBytes, and the
 * loaded assets are then compared with geometry worked out by hand. Except for the last test,
 * which draws a whole template, the checks read pixels and vertices without drawing a frame.
 */
#include "engine/graphics/drawing/Renderer.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/textures/SpriteAtlas.h"
#include "support/Content.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;

std::string BlankPng(int width, int height) { return std::string(AsText(Picture(width, height).EncodeToPng())); }

// Paints one or more shapes, given as JSON objects parted by commas, on a square of 40 pixels. The
// counter gives each call a bundle name of its own, as a test may paint many times.
Picture Painted(const std::string& shapes) {
  static int count = 0;
  const Files files{{"Art.shapes", R"({"Size": 40, "Shapes": [)" + shapes + "]}"}};
  return OpenBundle("art" + std::to_string(++count), files)->LoadAsset<Texture2D>("Art")->Pixels();
}

TEST(GraphicsContentTest, APictureIsATextureAndASpriteOrASheet) {
  const auto art = OpenBundle("art", {{"Panel.png", BlankPng(20, 10)},
                                      {"Panel.png.options", R"({"Border": [2, 1, 4, 3], "Filter": "Point"})"},
                                      {"Digits.png", BlankPng(20, 10)},
                                      {"Digits.png.options", R"({"Sprites": [
                        {"Name": "0", "Area": [0, 0, 10, 10]},
                        {"Name": "1", "Area": [10, 0, 10, 10], "PixelsPerUnit": 10,
                         "Vertices": [[0, 0], [5, 10], [10, 0]], "Triangles": [0, 1, 2]}]})"}});

  const auto panel = art->LoadAsset<Sprite>("Panel");
  EXPECT_EQ(panel->Texture(), art->LoadAsset<Texture2D>("Panel"));
  EXPECT_EQ(panel->Texture()->Filter, FilterMode::Point);
  // The border is left 2, bottom 1, right 4 and top 3 pixels. The inner part starts at 2 / 20 and
  // 1 / 10 and measures (20 - 2 - 4) / 20 = 0.7 by (10 - 1 - 3) / 10 = 0.6.
  EXPECT_TRUE(Near(panel->InnerUv(), {0.1f, 0.1f, 0.7f, 0.6f}));

  const auto one = art->LoadAsset<SpriteAtlas>("Digits")->GetSprite("1");
  // The atlas and the bundle must hand out the same sprite, not two equal ones.
  EXPECT_EQ(one, art->LoadAsset<Sprite>("1"));
  ASSERT_EQ(one->Geometry().Vertices.size(), 3u);
  // Vertices are given in pixels of the cut area. (5, 10) less the central pivot (5, 5) is (0, 5),
  // which at 10 pixels per unit makes (0, 0.5). Its uv counts from the whole picture: (10 + 5) /
  // 20 = 0.75 and 10 / 10 = 1.
  EXPECT_TRUE(Near(one->Geometry().Vertices[1].Position, {0, 0.5f, 0}));
  EXPECT_TRUE(Near(one->Geometry().Vertices[1].Uv, {0.75f, 1}));
  EXPECT_FALSE(GlDevice::IsOpen());
}

TEST(GraphicsContentTest, FaultyArtIsRefused) {
  // In turn: an area reaching to 6 in a picture of 4, triangles naming vertices that do not exist,
  // bytes that are no picture, an enormous size, and a line without points. All are refused while
  // the bundle is being built, before anything is loaded.
  const Files faulty[] = {
      {{"A.png", BlankPng(4, 4)}, {"A.png.options", R"({"Area": [2, 2, 4, 4]})"}},
      {{"A.png", BlankPng(4, 4)}, {"A.png.options", R"({"Vertices": [[0, 0]], "Triangles": [0, 1, 2]})"}},
      {{"A.jpg", "not a picture"}},
      {{"A.shapes", R"({"Size": 1e9})"}},
      {{"A.shapes", R"({"Size": 4, "Shapes": [{"Kind": "Line"}]})"}},
  };
  for (int count = 0; const Files& files : faulty) {
    EXPECT_THROW(BundleBytes("art", files), FormatError) << count++;
  }
}

TEST(GraphicsContentTest, ShapesCoverTheAreasOfTheirFigures) {
  // The square has 1600 pixels. Rounding by 10 takes (4 - pi) * 100 off its corners; the ring lies
  // between the radii 20 and 15. The polygon is a triangle of 800 with a notch of 40 * 10 / 2 =
  // 200. The line is sqrt(24 * 24 + 32 * 32) = 40 long and 4 wide, plus a half disc of radius 2 at
  // each end.
  const std::pair<const char*, float> figures[] = {
      {R"({"Radius": 10})", 1600 - (4 - kPi) * 100},
      {R"({"Kind": "Ellipse", "Area": [0, 10, 40, 20]})", kPi * 200},
      {R"({"Kind": "Ellipse", "Fill": "#00000000", "OutlineWidth": 5})", kPi * (400 - 225)},
      {R"({"Kind": "Polygon", "Points": [[0, 0], [20, 40], [40, 0], [20, 10]]})", 600},
      {R"({"Kind": "Line", "Points": [[5, 5], [29, 37]], "Radius": 2})", 160 + kPi * 4},
  };
  for (const auto& [shape, area] : figures) {
    const Picture picture = Painted(shape);
    float covered = 0;
    // A pixel cut by an edge counts by its alpha, so the sum approximates the true area.
    for (const Color32 pixel : picture.Pixels()) covered += pixel.ToColor().a;
    EXPECT_NEAR(covered, area, 3) << shape;
  }
}

TEST(GraphicsContentTest, ShapesBlendInOrderAndLeaveNoDarkFringe) {
  const Picture picture = Painted(R"({"Radius": 12, "Fill": "#ff0000", "FillTo": "#0000ff"},
                                     {"Area": [15, 0, 10, 10], "Fill": "#00ff0080"})");
  EXPECT_TRUE(Shows(picture, 20, 39, Color::Red(), 0.05f));
  // The gradient runs from red at the top to blue at the bottom, where the green with alpha 0x80,
  // about one half, lies over it.
  EXPECT_TRUE(Shows(picture, 20, 0, {0, 0.5f, 0.5f}, 0.05f));
  // The corner outside the rounding is transparent but still carries the red of its neighbours.
  // Black there would darken the edge once the texture is filtered.
  EXPECT_TRUE(Shows(picture, 0, 39, Color::Red().WithAlpha(0), 0.05f));
}

TEST(GraphicsContentTest, ShapesPaintedInSpansMatchThosePaintedPixelByPixel) {
  for (const std::string figure : {R"({"Radius": 12, "OutlineWidth": 7, "Softness": 4)",
                                   R"({"Kind": "Line", "Points": [[2, 3], [38, 30]], "Radius": 6)",
                                   R"({"Kind": "Polygon", "Points": [[0, 0], [20, 40], [40, 0], [20, 10]])"}) {
    // The figure has no closing brace yet, so that both endings below can be added. The blue
    // rectangle fills the first 25 columns, which makes the half transparent figure blend over
    // painted and empty ground alike.
    const std::string shape = R"({"Area": [0, 0, 25, 40], "Fill": "#0000ff"}, )" + figure + R"(, "Fill": "#ff000080")";
    // A gradient along the row rules spans out, even between equal colours.
    EXPECT_TRUE(Painted(shape + "}") == Painted(shape + R"(, "FillTo": "#ff000080", "Gradient": "Horizontal"})"))
        << figure;
  }
}

TEST(GraphicsContentTest, ATemplateDrawsWithItsShaderMaterialAndMesh) {
  UseScreen(40, 40);
  OpenBundle("art", {{"Swap.glsl", R"(uniform sampler2D _MainTex;
                                      uniform vec4 _Added;
                                      uniform float _Scale;
                                      vec4 Fragment() { return (texture(_MainTex, v_uv).gbra + _Added) * _Scale; })"},
                     {"Green.shapes", R"({"Size": 2, "Shapes": [{"Fill": "#00ff00"}]})"},
                     {"Wedge.json", R"({"class": "Mesh", "Positions": [[0, 0, 0], [0, 9, 0], [9, 0, 0]],
                                        "Triangles": [0, 1, 2]})"},
                     {"Paint.json", R"({"class": "Material", "Shader": "@Swap",
                                        "Properties": {"_MainTex": "@Green", "_Added": [0, 0, 1], "_Scale": 0.5}})"}});
  const auto root = InstantiateJson(R"({"Camera": {"Orthographic": true}, "children": {"Wedge": {
    "position": [0, 0, 5], "MeshHolder": {"SharedMesh": "@art/Wedge"}, "MeshRenderer": {"SharedMaterial": "@art/Paint"}}}})");

  const auto renderer = root->GetComponentInChildren<Renderer>();
  // The renderer draws with a copy, so the shader and all the properties have to survive cloning.
  renderer->SetSharedMaterial(Clone(*renderer->SharedMaterial()));
  const Picture frame = DrawFrame();
  // The green texel read as gbra is (1, 0, 0); adding (0, 0, 1) and halving gives (0.5, 0, 0.5).
  // The wedge's right angle is at the centre (20, 20) and it extends up and right, so (25, 25) is
  // inside and (15, 25) is left of it.
  EXPECT_TRUE(Shows(frame, 25, 25, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows(frame, 15, 25, Color::Black()));
}

}  // namespace
}  // namespace Engine
