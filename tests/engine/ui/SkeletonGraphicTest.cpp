/*
 * Checks that a sprite attached to a bone is drawn where the animations on several tracks put it.
 * ShowArm opens the bundle first, because the skeleton's JSON refers to its atlas, and the tests
 * then play animations, let time pass and probe single pixels.
 */
#include <gmock/gmock.h>

#include "engine/ui/skeleton/SkeletonGraphic.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;

/// A red square, 20 pixels out on an arm that turns once in a second.
Handle<SkeletonGraphic> ShowArm() {
  UseScreen(64, 64);
  // The fill reaches past the sprite's area, so the square is red right up to its edges.
  OpenBundle("arm", {{"Parts.shapes", R"({"Size": [16, 8], "Shapes": [{"Area": [-1, -1, 11, 10], "Fill": "#ff0000"}],
                                          "Sprites": [{"Name": "Square", "Area": [0, 0, 8, 8]}]})"}});
  const auto object = InstantiateJson(R"({"size": [64, 64], "SkeletonGraphic": {"SkeletonData": {
    "Atlases": ["@arm/Parts"],
    "Bones": [{"Name": "Arm"}, {"Name": "Hand", "Parent": "Arm", "Sprite": "Square", "Pose": {"Position": [20, 0]}}],
    "Animations": [
      {"Name": "turn", "Curves": [{"Bone": "Arm", "Channel": "Rotation", "Curve": [[0, 0, 360, 360], [1, 360, 360, 360]]}]},
      {"Name": "draw in", "Curves": [{"Bone": "Hand", "Channel": "X", "Curve": [[0, 20], [0.25, 10]]}]}]}}})",
                                      MakeCanvas());
  return object->GetComponent<SkeletonGraphic>();
}

TEST(SkeletonGraphic, SpritesFollowTheirBonesThroughTheTracks) {
  const auto arm = ShowArm();
  // The middle of the screen is 32, and the hand is 20 to the right of it.
  EXPECT_TRUE(Shows(DrawFrame(), 52, 32, Color::Red()));

  arm->SetAnimation(0, "turn", true);
  // The looping turn has done one and a quarter rounds, so the arm points straight up.
  RunSeconds(1.25);
  EXPECT_TRUE(Shows(DrawFrame(), 32, 52, Color::Red()));
  EXPECT_FALSE(Shows(DrawFrame(), 52, 32, Color::Red()));

  arm->SetAnimation(1, "draw in", false);
  // The turn goes on to 1.75 rounds, pointing down. The second track ended after 0.25 seconds and
  // holds its last value, so the hand is at 32 - 10 = 22.
  RunSeconds(0.5);
  EXPECT_TRUE(Shows(DrawFrame(), 32, 22, Color::Red()));
}

TEST(SkeletonGraphic, AnUnknownAnimationLeavesTheTrackAlone) {
  const auto arm = ShowArm();
  arm->SetAnimation(0, "turn", true);
  EXPECT_THROW(arm->SetAnimation(0, "wave", true), ArgumentError);
  EXPECT_EQ(arm->AnimationOn(0), "turn");
}

}  // namespace
}  // namespace Engine
