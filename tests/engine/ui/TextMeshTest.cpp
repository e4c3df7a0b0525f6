/*
 * Draws text placed in the world through an orthographic camera and counts red pixels in two
 * quarters of the screen.
 */
#include <gtest/gtest.h>

#include "engine/graphics/drawing/Camera.h"
#include "engine/ui/text/TextMesh.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;

TEST(TextMesh, DrawsItsPresentTextOnTheSideOfTheOriginThatItsAnchorLeavesFree) {
  UseScreen(100, 100);
  const auto camera = Spawn<Camera>();
  camera->Orthographic = true;
  camera->GetTransform()->SetPosition({0, 0, -10});
  const auto mesh = Spawn<TextMesh>();
  mesh->Color = Color::Red();
  // The text's origin falls on the middle of the screen, (50, 50), where these two quarters meet.
  const Rect lower_right{50, 0, 50, 50};
  const Rect upper_left{0, 50, 50, 50};
  EXPECT_EQ(CountPixels(DrawFrame(), lower_right, Color::Red()), 0);

  // Text and Anchor are plain fields, so a change has to show in the next frame without any call.
  mesh->Text = "HH";
  EXPECT_GT(CountPixels(DrawFrame(), lower_right, Color::Red()), 100);
  EXPECT_EQ(CountPixels(DrawFrame(), upper_left, Color::Red()), 0);

  mesh->Anchor = Alignment::LowerRight;
  EXPECT_EQ(CountPixels(DrawFrame(), lower_right, Color::Red()), 0);
  EXPECT_GT(CountPixels(DrawFrame(), upper_left, Color::Red()), 100);
}

}  // namespace
}  // namespace Engine
