/*
 * Checks the small text language that drives the UI by script: InputScript::Parse turns lines into
 * steps or throws a FormatError, and a ScriptPlayer carries the steps out over the frames. The
 * fixture builds a shop button and a notice that can cover it. Button clicks and the names
 * reported by the script go into one list, so their order can be checked. Begin has to come before
 * Play, which runs a frame and then advances the script, again and again.
 */
#include <gmock/gmock.h>

#include "client/script/ScriptPlayer.h"
#include "engine/app/Application.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "support/Content.h"
#include "support/media/Gestures.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(InputScript, ALineThatIsNoStepIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "line 3 (jump): there is no such step"},
      {"tap", "the form is: tap NODE"},
      {"quit now", "the form is: quit"},
      {"drag List 10", "the form is: drag NODE RIGHT UP"},
      {"pause soon", "line 3 (pause soon)"},
      {"key Shift", "there is no such key"},
      {"shot ../outside", "has no folder"},
  };
  // The comment and the blank line in front put the faulty line third, which shows that such lines
  // are counted in the message.
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([&] { InputScript::Parse(std::string("# first\n\n") + line); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
  }
}

class Script : public testing::Test {
 protected:
  Script() {
    // Notice comes after Shop and is larger than it, so once active it lies on top and takes the
    // taps. The label ignores raycasts, so a tap aimed at it lands on the button around it.
    InstantiateJson(R"({"children": {"Shop": {"children": {"Row": {"children": {
      "Buy now": {"Image": {}, "Button": {}, "children": {"Label": {"Text": {"RaycastTarget": false}}}}}}}},
      "Notice": {"active": false, "size": [2000, 2000], "Image": {},
                 "children": {"Ok": {"at": [0, 300], "Image": {}, "Button": {}}}}}})",
                    canvas_);
    Node("Shop/Row/Buy now")->GetComponent<Button>()->Clicked += [this] { happened_.push_back("bought"); };
    Node("Notice/Ok")->GetComponent<Button>()->Clicked += [this] { Node("Notice")->SetActive(false); };
  }

  Handle<SceneObject> Node(const std::string& path) const {
    return canvas_->Find("Template/" + path)->GetSceneObject();
  }

  void Begin(std::string_view text) {
    player_.emplace(InputScript::Parse(text), [this](const std::string& name) { happened_.push_back(name); });
  }

  /// Gives whether the script has ended.
  bool Play(int frames = 40) {
    for (; frames > 0; --frames) {
      RunFrames();
      player_->Advance();
    }
    return !player_->CurrentStep();
  }

  Handle<Transform> canvas_ = MakeCanvas();
  std::vector<std::string> happened_;
  std::optional<ScriptPlayer> player_;
};

TEST_F(Script, ATapWaitsUntilAFingerWouldReachTheNode) {
  Node("Notice")->SetActive(true);
  // Shop/Label leaves out the levels between, so a path need not name each parent. The wait and
  // the shot pass while the notice covers the shop, but the tap holds the script until the notice
  // is gone.
  Begin("wait Shop/Label  # covered, but shown\n shot seen\n tap \"Shop/Buy now/Label\"\n quit");
  EXPECT_FALSE(Play());
  EXPECT_THAT(happened_, ElementsAre("seen"));

  Node("Notice")->SetActive(false);
  EXPECT_TRUE(Play());
  EXPECT_THAT(happened_, ElementsAre("seen", "bought"));
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Script, WhatIsToBeAcceptedIsTappedWhenItComes) {
  // An accept step does not hold the script up: Never does not appear, yet the script gets as far
  // as gone. The accepted node is still tapped when it shows up later, and its name is then
  // reported.
  Begin("accept Notice/Ok notice\n accept Never\n gone Shop");
  EXPECT_FALSE(Play());
  Node("Notice")->SetActive(true);
  EXPECT_FALSE(Play());
  EXPECT_FALSE(Node("Notice")->ActiveSelf());
  EXPECT_THAT(happened_, ElementsAre("notice"));

  // A node faded to alpha 0 counts as gone although it is still active.
  Node("Shop")->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
  EXPECT_TRUE(Play());
}

TEST_F(Script, DragsKeysAndTextArriveAsInput) {
  const auto list =
      InstantiateJson(R"({"size": [200, 200], "Image": {}, "ScrollView": {"Content": "Rows", "Inertia": false},
                                        "children": {"Rows": {"anchor": "top", "size": [200, 1000]}}})",
                      canvas_);
  list->SetName("List");
  std::string typed;
  Input::Updated() += [&] {
    for (const Keystroke& stroke : Input::Keystrokes()) {
      // Escape is noted as a tilde so that its place before the typed text can be checked.
      typed += stroke.Key == KeyCode::Escape ? '~' : static_cast<char>(stroke.Character);
    }
  };
  // The pause at the end keeps the script running beyond the first 40 frames, and it is over
  // within the next 40.
  Begin("drag List 0 160\n key Escape\n type \"two words\"\n pause 1");
  EXPECT_FALSE(Play());
  EXPECT_TRUE(Play());
  EXPECT_GT(list->GetComponent<ScrollView>()->Content->AnchoredPosition().y, 100.0f);
  EXPECT_EQ(typed, "~two words");
}

}  // namespace
}  // namespace RQFrame
