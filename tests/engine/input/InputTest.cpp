/*
 * Checks that events fed through InputSource reach the Input queries only once a frame runs, and
 * that events which would cancel each other out are spread over successive frames. The key and
 * touch tests queue events, run frames and then read the resulting state; the gyroscope test needs
 * no frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "support/Frames.h"

namespace Engine {
namespace {

using Testing::RunFrames;

TEST(Input, AKeyTappedBetweenTwoFramesIsSeenGoingDownAndThenUp) {
  InputSource::PressKey(KeyCode::Escape);
  InputSource::ReleaseKey(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  // Press and release were queued together, but the release is held back to the second frame;
  // applied at once they would cancel out and the tap would be lost.
  RunFrames();
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape) && Input::GetKeyDown(KeyCode::Escape));
  RunFrames();
  EXPECT_TRUE(!Input::GetKey(KeyCode::Escape) && Input::GetKeyUp(KeyCode::Escape));
  RunFrames();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_THROW(Input::GetMouseButton(3), OutOfRangeError);
}

TEST(Input, ATouchPassesThroughItsPhasesAndActsAsTheMouse) {
  InputSource::BeginTouch(7, {10, 10});
  InputSource::MoveTouch(7, {12, 10});
  InputSource::MoveTouch(7, {15, 11});
  InputSource::EndTouch(7);

  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
  EXPECT_EQ(Input::MousePosition(), (Vector2{10, 10}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
  // Both queued moves are merged into one phase: (15, 11) - (10, 10) = (5, 1).
  EXPECT_EQ(Input::GetTouch(0).Delta, (Vector2{5, 1}));
  RunFrames();
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  RunFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::MousePresent());
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  InputSource::BeginTouch(1, {1, 1});
  InputSource::BeginTouch(2, {2, 2});
  InputSource::EndTouch(1);
  // Finger 2 began while finger 1 was down, so its begin was dropped; a later move must not bring
  // it in as a new touch.
  InputSource::MoveTouch(2, {3, 3});
  RunFrames();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).FingerId, 1);
  RunFrames(2);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, TheGyroscopeReportsOnlyWhileItIsOn) {
  EXPECT_FALSE(Gyroscope::IsAvailable());
  InputSource::SetGravity(Vector3::Down());
  EXPECT_EQ(Gyroscope::Gravity(), Vector3());
  Gyroscope::SetEnabled(true);
  EXPECT_EQ(Gyroscope::Gravity(), Vector3::Down());
}

}  // namespace
}  // namespace Engine
