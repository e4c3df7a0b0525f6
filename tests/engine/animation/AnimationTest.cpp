/*
 * Steps frames by hand and compares poses and states with values worked out from linear one-second
 * clips. Slide builds those clips for both tests, one playing them through Animation and the other
 * through an Animator's states. StateDiary joins the second test by its class name and writes down
 * state changes, so their order can be checked as one string.
 */
#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "support/Frames.h"

namespace Engine {
namespace {

using namespace Testing;

std::shared_ptr<AnimationClip> Slide(float to, std::string path = "") {
  auto clip = New<AnimationClip>();
  // No test has a child called "missing", so the second track must still work beside one without a
  // target.
  clip->Tracks = {{"missing", "Transform", "LocalPosition.x", {}},
                  {std::move(path), "Transform", "LocalPosition.y", AnimationCurve::Linear(0, 0, 1, to)}};
  return clip;
}

class StateDiary : public StateBehaviour {
 public:
  void OnStateEnter(Handle<Animator>, const AnimatorStateInfo& info, int) override { Text += "+" + info.Name; }
  void OnStateExit(Handle<Animator> animator, const AnimatorStateInfo& info, int) override {
    // Notes the current state during the exit, which shows that the animator has already moved on.
    Text += "-" + info.Name + ">" + animator->CurrentState().Name;
  }

  std::string Text;
};
RQ_CLASS(StateDiary, StateBehaviour);

TEST(Animation, DrivesAChildInScaledTimeAndEndsInTheLastPose) {
  const auto animation = Spawn<Animation>();
  const auto arm = SceneObject::CreateRect("arm", animation->GetTransform())->GetTransform();
  animation->AddClip(Slide(8, "arm"), "raise");
  EXPECT_FALSE(animation->Play("wave"));
  EXPECT_TRUE(animation->Play("raise"));
  Time::SetScale(0.5f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(arm->LocalPosition().y, 4);
  // One frame far longer than the clip must stop exactly at its last value.
  RunFrames(1, 5.0);
  EXPECT_EQ(arm->LocalPosition().y, 8);
  EXPECT_FALSE(animation->IsPlaying());
}

TEST(Animator, FollowsParametersAndClipEndsAndTellsItsBehaviours) {
  const auto controller = New<AnimatorController>();
  controller->States = {{.Name = "idle", .Transitions = {{.To = "blink", .When = "blink"}}},
                        {"blink", Slide(2), {{.To = "idle", .AtEnd = true}}, {"Engine.StateDiary"}}};
  const auto animator = Spawn<Animator>();
  animator->SetController(controller);
  const auto diary = animator->GetBehaviours<StateDiary>().at(0);
  RunFrames(3);
  EXPECT_TRUE(animator->CurrentState().IsName("idle"));

  animator->SetBool("blink", true);
  RunFrames();
  // Cleared so that idle does not lead straight back to blink when the clip ends.
  animator->SetBool("blink", false);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(animator->GetTransform()->LocalPosition().y, 1);
  RunSeconds(0.5);
  animator->Play("blink");
  RunFrames();
  EXPECT_EQ(diary->Text, "+blink-blink>idle+blink");
}

}  // namespace
}  // namespace Engine
