/*
 * Runs small animation helpers frame by frame with simulated time and records what they do to an
 * animator or an image. The first two tests cover events forwarded from animator states and a
 * delayed start of a clip on a child. The blinkers are watched over long stretches through a hook
 * in the frame loop, since their intervals are random and only bounds can be checked. The last
 * test writes the sprites shown over time into one string.
 */
#include <gmock/gmock.h>

#include "base/text/Format.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Images.h"
#include "widgets/animation/Blinkers.h"
#include "widgets/animation/PlaySingleAnim.h"
#include "widgets/animation/SequenceFrameAnim.h"
#include "widgets/animation/VisualFSMHandler.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

TEST(VisualFSMHandlerTest, ForwardsWhatItsAnimatorEntersAndLeaves) {
  const auto animator = InstantiateJson(R"({"Animator": {"Controller": {"States": [
      {"Name": "idle", "Behaviours": ["RQFrame.VisualFSMHandler"]},
      {"Name": "jump", "Behaviours": ["RQFrame.VisualFSMHandler"], "Transitions": [{"To": "idle", "When": "landed"}]}]}}})")
                            ->GetComponent<Animator>();
  // Each state has a handler of its own, and index 1 is that of "jump". This is why entering and
  // leaving "idle" is not heard.
  const auto handler = animator->GetBehaviours<VisualFSMHandler>().at(1);
  std::vector<std::string> heard;
  handler->_eventRaise += [&](Object& sender, const EventRaiseEventArgs& arguments) {
    EXPECT_EQ(&sender, handler.get());
    const auto& [name, states] = arguments.RaisedEvent;
    heard.push_back(
        Concat(name, " ", states.at(0).As<AnimatorStateInfo>().Name, " ", states.at(1).As<AnimatorStateInfo>().Name));
  };
  // Lets the animator settle in "idle" first, so that "jump" is entered from there.
  RunFrames();
  animator->Play("jump");
  RunFrames(3);
  animator->SetBool("landed", true);
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("OnStateEnter jump jump", "OnStateExit jump idle"));
}

TEST(PlaySingleAnimTest, PlaysOnAChildsAnimatorAfterAFifthOfASecond) {
  const auto root = InstantiateJson(R"({"PlaySingleAnim": {"animName": "wave"}, "children": {"Body":
      {"Animator": {"Controller": {"States": [{"Name": "idle"}, {"Name": "wave"}, {"Name": "bow"}]}}}}})");
  const auto player = root->GetComponent<PlaySingleAnim>();
  const auto state = [&] { return At<Animator>(root, "Body")->CurrentState().Name; };
  player->PlayAnim("bow");
  // Six frames are still within the delay, and the seventh starts the clip.
  RunFrames(6);
  EXPECT_EQ(state(), "idle");
  RunFrames();
  EXPECT_EQ(state(), "bow");

  const EngineLogCapture log;
  root->SetActive(false);
  // A request made while the object is inactive is dropped: nothing is logged, and it is not made
  // up for after activation.
  player->PlayAnim();
  root->SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(state(), "bow");
  EXPECT_THAT(log.Messages(), testing::IsEmpty());
  // Without an argument `animName` is played. The "bow" passed earlier has not replaced it.
  player->PlayAnim();
  RunSeconds(1);
  EXPECT_EQ(state(), "wave");
}

/// The times at which the animator saw the parameter set, over the next 30 seconds.
std::vector<double> BlinkTimes(Handle<Animator> animator, const std::string& parameter) {
  std::vector<double> times;
  // Kept in a variable so that the same action can be taken off again. It refers to locals, so it
  // must not stay in the loop after the return.
  const Action watch = [&] {
    if (animator->GetBool(parameter)) times.push_back(Time::Now());
  };
  FrameLoop::At(Phase::Animate) += watch;
  RunSeconds(30);
  FrameLoop::At(Phase::Animate) -= watch;
  return times;
}

TEST(BlinkersTest, BlinkForOneFrameAtRandomIntervalsInTheirStates) {
  // The second half of a JSON object: `Blinker` opens the brace that this text closes.
  const std::string controller = R"("Animator": {"Controller": {"States": [{"Name": "run"}, {"Name": "idle01"}]}}})";
  const struct {
    std::string Blinker, Parameter;
    double Shortest;
  } kCases[] = {
      {R"({"MutilAnimControler": {"skinAnimNames": ["sit", "idle01"], "animConditionName": "wink"},)", "wink", 2},
      {R"({"MopherControler": {},)", "blink", 1}};
  for (const auto& test : kCases) {
    const auto animator = InstantiateJson(test.Blinker + controller)->GetComponent<Animator>();
    // The animator starts in "run", where neither blinker may act.
    EXPECT_THAT(BlinkTimes(animator, test.Parameter), testing::IsEmpty());
    animator->Play("idle01");
    RunFrames();

    const double start = Time::Now();
    const auto times = BlinkTimes(animator, test.Parameter);
    // The first blink comes at once and the gaps last at most four seconds and a frame, so 30
    // seconds hold at least seven.
    ASSERT_GE(times.size(), 7u);
    EXPECT_EQ(times[0], start + kFrameSeconds);
    for (size_t index = 1; index < times.size(); ++index) {
      // The lower bound also proves that a blink lasts one frame: a parameter set for two would be
      // recorded twice, a single frame apart.
      EXPECT_THAT(times[index] - times[index - 1], AllOf(Ge(test.Shortest), Le(4 + kFrameSeconds)));
    }
  }
}

TEST(SequenceFrameAnimTest, StepsFromFrameOneAndLeavesTheImageAloneWithoutFrames) {
  const EngineLogCapture log;
  const auto object = InstantiateJson(R"({"Image": {}, "SequenceFrameAnim": {}})");
  const auto book = object->GetComponent<SequenceFrameAnim>();
  const auto image = object->GetComponent<Image>();
  image->SetSprite(SolidSprite("-", Color::Red()));
  std::string shown;
  const auto watch = [&](int steps) {
    for (; steps > 0; --steps) {
      RunFrames(2, 0.3);
      shown += image->GetSprite()->Name();
    }
  };
  watch(1);
  for (const char* name : {"0", "1", "2"}) book->spritesList.push_back(SolidSprite(name, Color::Red()));
  watch(4);
  book->SetEnabled(false);
  book->SetEnabled(true);
  watch(2);
  // "-" is the untouched image while there are no frames, "1201" the first run from frame one and
  // round again, and "12" the restart after enabling. Had it gone on instead, "20" would follow.
  EXPECT_EQ(shown, "-120112");
  EXPECT_THAT(log.Messages(), ElementsAre("没有添加序列帧！！！"));
  EXPECT_THROW(book->Play(-1), OutOfRangeError);
}

}  // namespace
}  // namespace RQFrame
