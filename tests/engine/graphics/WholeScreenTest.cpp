/*
 * Draws one scene with a lit die, a camera canvas and an overlay, and compares it with positions
 * worked out from the layout. The same frame must then appear pixel for pixel in a real window on
 * a virtual desktop. The art is painted from shapes, so the scene needs no picture files.
 */
#include "engine/graphics/window/Window.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"
#include "support/media/VirtualDesktop.h"

namespace Engine {
namespace {

using namespace Testing;

// The die's face is a white square with a red disc, so the pips can be counted by colour. The sky
// is one column wide and gets stretched over the canvas.
const Files kArt = {
    {"Sky.shapes", R"({"Size": [1, 64], "Shapes": [{"Fill": "#102050", "FillTo": "#6030a0"}]})"},
    {"Panel.shapes", R"({"Size": 48, "Border": 20,
                         "Shapes": [{"Radius": 16, "Fill": "#204080", "Outline": "#ffff00", "OutlineWidth": 3}]})"},
    {"Disc.shapes", R"({"Size": 80, "Shapes": [{"Kind": "Ellipse"}]})"},
    {"Tick.shapes",
     R"({"Size": 64, "Shapes": [{"Kind": "Line", "Points": [[14, 32], [28, 18], [50, 46]], "Radius": 4}]})"},
    {"Face.shapes",
     R"({"Size": 64, "Shapes": [{}, {"Kind": "Ellipse", "Area": [22, 22, 20, 20], "Fill": "#ff0000"}]})"},
    {"Die.json", R"({"class": "Material", "Shader": "@engine/Shaders/Lit", "Properties": {"_MainTex": "@Face"}})"},
};

/// A canvas behind a die, both seen by a perspective camera, under an overlay with text and both kinds of mask.
constexpr char kScreen[] = R"({"children": {
  "Eye": {"Camera": {}},
  "Die": {"position": [0, 1.4, 5], "rotation": [-25, 35, 0],
          "MeshHolder": {"SharedMesh": "@engine/Cube"}, "MeshRenderer": {"SharedMaterial": "@art/Die"}},
  "Backdrop": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../Eye", "PlaneDistance": 20},
               "children": {"Sky": {"anchor": "fill", "Image": {"Sprite": "@art/Sky"}}}},
  "Overlay": {"Canvas": {}, "children": {
    "Panel": {"anchor": "bottom", "at": [0, 10], "size": [280, 200], "Image": {"Sprite": "@art/Panel", "Type": "Sliced"},
      "children": {
        "Words": {"anchor": "top", "at": [0, -12], "size": [250, 84],
                  "Text": {"Text": "Roll the <b>dice</b> and <color=#00ff00>win big</color> today. 掷骰子，赢大奖！",
                           "FontSize": 22, "Color": "#ffffff"}},
        "Round": {"anchor": "bottom-left", "at": [30, 15], "size": 80, "Image": {"Sprite": "@art/Disc"}, "Mask": {},
                  "children": {"Red": {"size": [200, 60], "Image": {"Color": "#ff0000"}},
                               "Tick": {"size": 64, "Image": {"Sprite": "@art/Tick"}}}},
        "Square": {"anchor": "bottom-right", "at": [-30, 25], "size": 60, "RectMask": {},
                   "children": {"Cyan": {"size": 200, "Image": {"Color": "#00ffff"}}}}}}}}}})";

TEST(WholeScreenTest, LooksTheSameHeadlessAndInAWindow) {
  UseScreen(300, 400);
  OpenBundle("art", kArt);
  InstantiateJson(kScreen);
  RunFrames();

  const Picture frame = DrawFrame();
  EXPECT_TRUE(Shows(frame, 2, 398, Color32{0x10, 0x20, 0x50}.ToColor()));
  // The light shades each face differently, hence the darker red with a wide tolerance.
  EXPECT_GT(CountPixels(frame, {100, 240, 100, 110}, {0.7f, 0, 0}, 0.3f), 300) << "the die's pips";
  // The panel spans (10, 10) to (290, 210). Six rows are searched from its lower edge, but just
  // the 3 of the outline may be yellow. Slicing keeps that thickness although the sprite is
  // stretched, and the columns 40 to 260 stay clear of the rounded corners.
  EXPECT_EQ(CountPixels(frame, {40, 10, 220, 6}, Color::Yellow()), 220 * 3) << "the panel's border";
  EXPECT_GT(CountPixels(frame, {20, 110, 260, 90}, Color::White()), 500) << "the words";
  EXPECT_GT(CountPixels(frame, {20, 110, 260, 90}, Color::Green()), 100);
  // The disc has its centre at (80, 65) and a radius of 40, and the red bar covers the rows 35 to
  // 95. This pixel is 37 left of the centre and so within both, and still left of the tick.
  EXPECT_TRUE(Shows(frame, 43, 65, Color::Red()));
  // This one is within the bar's rows, but sqrt(37 * 37 + 27 * 27) is about 46 and so outside the
  // disc, where the mask must let the panel show.
  EXPECT_TRUE(Shows(frame, 43, 92, Color32{0x20, 0x40, 0x80}.ToColor())) << "beside the round mask";
  // The cyan image is 200 wide, and the rectangular mask cuts it to its own 60 by 60.
  EXPECT_EQ(CountPixels(frame, {0, 0, 300, 400}, Color::Cyan()), 60 * 60);

  // The desktop has to exist before the window opens on it, and is large enough to show the screen
  // unscaled.
  const VirtualDesktop desktop(400, 500);
  const Window window("Test");
  EXPECT_TRUE(RunUntil([&] {
    Picture seen(300, 400);
    // The window is centred, (400 - 300) / 2 = 50 from the left and (500 - 400) / 2 = 50 from the
    // edge below, so this shift cuts out its content. Looking is repeated until the desktop has
    // caught up.
    seen.Paste(desktop.Look(), -50, -50);
    return seen == frame;
  }));
}

}  // namespace
}  // namespace Engine
