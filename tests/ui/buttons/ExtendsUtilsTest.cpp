/*
 * Checks the helpers that attach click handlers to buttons with a sound, a press scale or a
 * resting time. Real taps and presses go through the pointer, time is advanced by hand, and
 * handlers leave their names in a list so that their order can be compared. A button carries one
 * press scale at most, shared by all the handlers added to it.
 */
#include <gmock/gmock.h>

#include "actions/RQActionBehaviour.h"
#include "support/Content.h"
#include "support/Near.h"
#include "support/media/Gestures.h"
#include "support/systems/TestSystem.h"
#include "ui/buttons/ExtendsUtils.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct ExtendsUtilsTest : testing::Test {
  ExtendsUtilsTest() { system.Root()->AddComponent<RQAction::RQActionBehaviour>(); }

  // Copies the text into the handler, which may run long after the call that made it.
  Action Note(std::string text) {
    return [this, text] { heard.push_back(text); };
  }

  TestSystem system;
  Handle<Transform> canvas = MakeCanvas();
  Handle<Button> button =
      InstantiateJson(R"({"Image": {}, "Button": {}, "children": {"Face": {"children": {"Nose": {}}}, "Label": {}}})",
                      canvas)
          ->GetComponent<Button>();
  std::vector<std::string> heard;
};

TEST_F(ExtendsUtilsTest, TheSoundIsReadAtTheClickAndComesBeforeEachHandler) {
  EXPECT_FALSE(ExtendsUtils::AddSoundUIClick(button, Note("a"), false));
  const auto scale = ExtendsUtils::AddSoundUIClick(button, Note("b"));
  // The false asks for no scale, yet the one already on the button is returned.
  EXPECT_EQ(ExtendsUtils::AddSoundUIClick(button, Note("c"), false), scale);
  // Set after the handlers were added and still heard, since the callback is looked up at each
  // click.
  ExtendsUtils::onClickSoundCallback = Note("tick");
  Tap(button);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("tick", "a", "tick", "b", "tick", "c"));

  const auto toggle = InstantiateJson(R"({"Image": {}, "Toggle": {}})", canvas)->GetComponent<Toggle>();
  EXPECT_TRUE(ExtendsUtils::AddToggleSoundUIClick(toggle, [this](bool on) { heard.push_back(on ? "on" : "off"); }));
  Tap(toggle);
  EXPECT_THAT(heard, ElementsAre("tick", "on"));
}

TEST_F(ExtendsUtilsTest, APressedButtonShrinksAndSpringsBackToItsScaleAtTheFirstPress) {
  const auto node = button->GetTransform();
  // Adding the press scale must replace this action; if it still ran, the test would fail.
  button->GetSceneObject()->AddComponent<PointerDownUpListener>()->pointerDownAction = [](auto) { ADD_FAILURE(); };
  node->SetLocalScale({2, 3, 4});
  ExtendsUtils::AddSoundUIClick(button, Note("click"));
  RunFrames();

  // The scale at the first press, 2, remains the base. The press goes to 0.9 * 2 = 1.8 even after
  // x was set to 5. Both x and y take the base from x, so y ends at 2 instead of 3, and z stays 4.
  for (const float meddling : {2.0f, 5.0f}) {
    node->SetLocalScale({meddling, 3, 4});
    PressAt(ScreenPointOf(button));
    RunSeconds(0.2);
    EXPECT_TRUE(Near(node->LocalScale(), {1.8f, 1.8f, 4}));
    Release();
    RunFrames(1, 0.025);
    // Of the 0.2 to regain, more than 0.18 must be back after 0.025 seconds.
    EXPECT_THAT(node->LocalScale().x, testing::AllOf(testing::Gt(1.98f), testing::Lt(2.0f)))
        << "most of the way at once";
    RunSeconds(0.2);
    EXPECT_TRUE(Near(node->LocalScale(), {2, 2, 4}));
  }
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ExtendsUtilsTest, TheFirstChildShrinksUnlessThereIsAPressScaleAlready) {
  EXPECT_FALSE(ExtendsUtils::AddClickWithFirstChildScale(nullptr, Note("a")));
  const auto scale = ExtendsUtils::AddClickWithFirstChildScale(button, Note("a"));
  // The 0.5 has no effect because a scale exists already: the child still goes to 0.95. The
  // handler is added all the same.
  EXPECT_EQ(ExtendsUtils::AddClickWithFirstChildScale(button, Note("b"), 0.5f), scale);
  RunFrames();
  PressAt(ScreenPointOf(button));
  RunSeconds(0.2);
  EXPECT_TRUE(Near(button->GetTransform()->Find("Face")->LocalScale(), {0.95f, 0.95f, 1}));
  EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3::One());
  Release();
  EXPECT_THAT(heard, ElementsAre("a", "b"));
}

TEST_F(ExtendsUtilsTest, AnAntiFrequentButtonRestsForTheIntervalOrForGoodWithoutItsOwner) {
  const auto owner = Spawn<RQBehaviour>();
  ExtendsUtils::AddAntiFrequentClick(button, Note("click"), owner);
  Tap(button);
  RunSeconds(1.7);
  // Falls within the rest and is ignored. It does not start the rest anew either, since the tap at
  // about 2.1 seconds counts.
  Tap(button);
  EXPECT_EQ(heard.size(), 1u);
  RunSeconds(0.4);
  Tap(button);
  EXPECT_EQ(heard.size(), 2u);

  // The last tap has just disabled the button and its owner goes before the rest ends, so nothing
  // enables it again.
  DestroyNow(owner);
  RunSeconds(3);
  EXPECT_FALSE(button->Enabled());
}

TEST_F(ExtendsUtilsTest, AnAntiFrequentButtonsClicksLeaveNothingWithItsOwner) {
  struct CountingOwner : RQBehaviour {
    // Counts the registrations instead of keeping them: three clicks must leave it at one, or a
    // long-lived owner would gather an entry per click.
    void AddDestroyCall(Action) override { ++DestroyCalls; }
    int DestroyCalls = 0;
  };
  const auto owner = Spawn<CountingOwner>();
  ExtendsUtils::AddAntiFrequentClick(button, Note("click"), owner, true, 0.1f);
  for (int click = 0; click < 3; ++click) {
    Tap(button);
    RunSeconds(0.2);
  }
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(owner->DestroyCalls, 1);
}

TEST_F(ExtendsUtilsTest, AnAntiFrequentButtonBearsAFailingHandlerAndItsOwnEnd) {
  // Captured by reference, so the same handler throws on the first tap and succeeds on the second.
  // A failed click must not start the rest.
  bool fails = true;
  ExtendsUtils::AddAntiFrequentClick(button, [&] { fails ? throw ArgumentError("no") : void(); }, Spawn<RQBehaviour>());
  Tap(button);
  EXPECT_TRUE(button->Enabled());

  fails = false;
  const EngineLogCapture console;
  Tap(button);
  // The button goes during its rest, and the timer that would enable it must end without a
  // message.
  DestroyNow(button->GetSceneObject());
  RunSeconds(3);
  EXPECT_THAT(console.Messages(), testing::IsEmpty());
}

TEST_F(ExtendsUtilsTest, ListsASubtreeParentsFirst) {
  for (const auto& node : ExtendsUtils::GetAllChildNode(button->GetTransform())) heard.push_back(node->Name());
  // Depth first, beginning with the button's own node: Nose comes before Label although it lies
  // deeper.
  EXPECT_THAT(heard, ElementsAre("Template", "Face", "Nose", "Label"));
}

}  // namespace
}  // namespace RQFrame
