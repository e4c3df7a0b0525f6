/*
 * Checks the camera shake, the proxy that starts it after a delay, and the look-at component by
 * reading transforms while frames run. Shaking moves its target about a remembered rest position
 * and switches itself off when time is up, so the enabled flag and the exact return to rest are
 * what the tests look for.
 */
#include "stage/camera/CameraLookAt.h"
#include "stage/camera/CameraShake.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr Vector3 kRest{1, 2, 3};

Handle<CameraShake> NewShakingCamera() {
  return InstantiateJson(R"({"tag": "MainCamera", "position": [1, 2, 3], "Camera": {}, "CameraShake": {}})")
      ->GetComponent<CameraShake>();
}

TEST(CameraShakeTest, AJoltStaysWithinItsRadiusAndEndsAtRestEvenWhileTimeStandsStill) {
  const auto shake = NewShakingCamera();
  RunFrames();
  // No shake starts for a value that is none of the handled amplitudes.
  shake->SetShake(static_cast<ShakeAmplitude>(3));
  EXPECT_FALSE(shake->Enabled());

  // With game time stopped, the jolt must still run down. It is on after 95 frames and off after
  // 105. The lower bound of 0.2 shows that it really moves; the upper one is 0.3 plus rounding.
  Time::SetScale(0);
  shake->SetShake(ShakeAmplitude::High);
  float farthest = 0;
  for (int frame = 0; frame < 95; ++frame) {
    RunFrames(1, 0.001);
    farthest = std::max(farthest, Vector3::Distance(shake->GetTransform()->LocalPosition(), kRest));
  }
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.2f), testing::Le(0.3001f)));
  EXPECT_TRUE(shake->Enabled());
  RunFrames(10, 0.001);
  EXPECT_EQ(shake->GetTransform()->LocalPosition(), kRest);
  EXPECT_FALSE(shake->Enabled());
}

TEST(CameraShakeTest, DisablingPutsAnotherTargetBack) {
  const auto shake = NewShakingCamera();
  const auto other = InstantiateJson(R"({"position": [7, 0, 0]})")->GetTransform();
  // Choosing a target records its position at that moment, and disabling restores it. The
  // component's own transform stays where it was.
  shake->SetTarget(other);
  EXPECT_EQ(shake->originalPos, (Vector3{7, 0, 0}));
  shake->SetShake(5.0f);
  RunFrames();
  EXPECT_NE(other->LocalPosition(), (Vector3{7, 0, 0}));
  shake->SetEnabled(false);
  EXPECT_EQ(other->LocalPosition(), (Vector3{7, 0, 0}));
  EXPECT_EQ(shake->GetTransform()->LocalPosition(), kRest);
}

TEST(CameraShakeTest, AProxyShakesTheMainCameraAfterItsDelay) {
  const auto shake = NewShakingCamera();
  InstantiateJson(
      R"({"RQCameraEffectsProxy": {"shakeDelay": 0.5, "shakeTime": 1, "shakeAmount": 4, "decreaseFactor": 2}})");
  // The shake starts at 0.5 seconds. Its time of 1, used up at double rate, lasts half a second:
  // off at 0.4, shaking at 0.7, off at 1.2. By 1.7 the factor is back at 1.
  RunSeconds(0.4);
  EXPECT_FALSE(shake->Enabled());
  RunSeconds(0.3);
  EXPECT_NE(shake->GetTransform()->LocalPosition(), kRest);
  EXPECT_EQ(shake->shakeAmount, 4);
  RunSeconds(0.5);
  EXPECT_FALSE(shake->Enabled()) << "it runs down twice as fast";
  RunSeconds(0.5);
  EXPECT_EQ(shake->decreaseFactor, 1);
}

TEST(CameraLookAtTest, FollowsItsTargetFromItsAngle) {
  const auto root = InstantiateJson(R"({"children": {"Hero": {},
    "Eye": {"CameraLookAt": {"LookAt": "../Hero", "_distance": 2, "_angleY": 90, "_angleX": 30}}}})")
                        ->GetTransform();
  root->Find("Hero")->SetPosition({10, 0, 0});
  RunFrames();
  const auto eye = root->Find("Eye");
  // At distance 2 and a pitch of 30 degrees the eye is 2 sin 30 = 1 above the target and 2 cos 30
  // = √3 away from it, on the side given by the turn of 90 degrees.
  EXPECT_TRUE(Near(eye->Position(), {10 - std::sqrt(3.0f), 1, 0}));
  EXPECT_TRUE(Near(eye->Position() + eye->Forward() * 2, {10, 0, 0}));
}

}  // namespace
}  // namespace RQFrame
