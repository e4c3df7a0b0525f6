/*
 * Drives UI controls as a user would, with simulated taps, drags, keys and typing, and checks the
 * values, texts and positions that follow. Build sets up a screen of 200 by 200 and makes one
 * control from JSON on a canvas, centred at (100, 100). Record collects what an event passes on,
 * so it has to be attached before the actions under test. Screen points count +y upwards, while
 * the immediate gui's rectangles count it downwards.
 */
#include <gmock/gmock.h>

#include "engine/content/Instantiate.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/immediate/ImmediateGui.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// A control in the middle of a screen of 200 by 200.
template <class T>
Handle<T> Build(std::string_view json) {
  UseScreen(200, 200);
  return InstantiateJson(json, MakeCanvas())->GetComponent<T>();
}

// An event may pass references, which a vector cannot hold, so plain copies are stored. The
// handler shares ownership of the vector, which therefore lives as long as either the event or the
// test needs it.
template <class T>
std::shared_ptr<std::vector<std::remove_cvref_t<T>>> Record(Multicast<void(T)>& event) {
  const auto values = std::make_shared<std::vector<std::remove_cvref_t<T>>>();
  event += [values](T value) { values->push_back(value); };
  return values;
}

// The content is 300 tall in a view of 100, so 200 units are hidden.
constexpr char kScrollView[] = R"({"Image": {}, "ScrollView": {"Content": "Content", "Horizontal": false},
  "children": {"Content": {"anchor": "fill-top", "size": [0, 300]}}})";

constexpr char kDropdown[] = R"({"size": [100, 20], "Image": {},
  "Dropdown": {"Value": 1, "Options": ["A", "B", "C"], "Template": "List", "CaptionText": "Caption"},
  "children": {
    "Caption": {"anchor": "fill", "Text": {"Text": "unset"}},
    "List": {"anchor": "fill-bottom", "pivot": [0.5, 1], "size": [0, 90], "active": false, "Image": {}, "RectMask": {},
      "ScrollView": {"Content": "Content", "Horizontal": false},
      "children": {"Content": {"anchor": "fill-top", "children": {
        "Item": {"anchor": "fill-top", "size": [0, 20], "Toggle": {}, "Text": {}}}}}}}})";

constexpr char kInputField[] = R"({"size": [60, 20], "Image": {},
  "InputField": {"TextComponent": "Label", "Placeholder": "Hint"},
  "children": {"Label": {"anchor": "fill", "Text": {}}, "Hint": {"anchor": "fill", "Text": {"Text": "Name"}}}})";

TEST(ScrollView, FollowsADragGlidesOnAndComesToRest) {
  const auto view = Build<ScrollView>(kScrollView);
  EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
  // The drag goes 40 up and 30 to the right. The content may lag a little behind the pointer,
  // hence 30 as the bound, and its x has to stay 0 because horizontal scrolling is off.
  Drag({100, 60}, {130, 100});
  const float released = view->Content->AnchoredPosition().y;
  EXPECT_GT(released, 30);
  RunSeconds(5);
  EXPECT_GT(view->Content->AnchoredPosition().y, released + 20);
  EXPECT_EQ(view->Content->AnchoredPosition().x, 0);

  const auto changes = Record(view->ValueChanged);
  // Neither the uneven scale nor idle frames may raise ValueChanged: the list below holds just the
  // one change made by the setter.
  view->GetTransform()->SetLocalScale({0.3f, 0.7f, 1});
  RunFrames(3);
  view->SetVerticalNormalizedPosition(0.25f);
  RunFrames(3);
  // Position 1 is the top, so 0.25 means (1 - 0.25) * (300 - 100) = 150.
  EXPECT_EQ(view->Content->AnchoredPosition().y, 150);
  EXPECT_THAT(*changes, ElementsAre(Vector2{0, 0.25f}));
}

TEST(ScrollView, CanBePulledBeyondItsEndOnlyWhenElastic) {
  const auto view = Build<ScrollView>(kScrollView);
  const auto pull = [&] {
    view->OnBeginDrag(PointerEventData({100, 140}));
    view->OnDrag(PointerEventData({100, 60}));
    RunFrames(3);
    // Read while the drag is still held, since letting go starts the way back.
    const float position = view->VerticalNormalizedPosition();
    view->OnEndDrag({});
    return position;
  };
  // Pulling 80 down over 200 hidden units would give 1 + 80 / 200 = 1.4 without resistance, so an
  // elastic view has to stay below that.
  EXPECT_THAT(pull(), testing::AllOf(testing::Gt(1.1f), testing::Lt(1.4f)));
  RunSeconds(2);
  EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
  EXPECT_EQ(view->Velocity, Vector2());

  view->Movement = ScrollMovement::Clamped;
  EXPECT_EQ(pull(), 1);
  // The wheel acts on what lies under the pointer, so the mouse is moved over the view first. The
  // turn is far too large on purpose and has to stop at the end.
  InputSource::MoveMouse({100, 100});
  InputSource::TurnWheel({0, -100});
  RunFrames();
  EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
}

TEST(Toggle, RaisesOnlyChangesAndACopyHasItsOwnMark) {
  const auto toggle =
      Build<Toggle>(R"({"Image": {}, "Toggle": {"CheckMark": "Mark"}, "children": {"Mark": {"Image": {}}}})");
  const auto changes = Record(toggle->ValueChanged);
  // The toggle is already off, so this raises nothing.
  toggle->SetIsOn(false);
  Tap(toggle);
  const auto copy = Instantiate(toggle);
  // The tap selected the original, so the key switches that one off. The copy was made while the
  // mark was shown and keeps its own.
  HitKey(KeyCode::Return);
  EXPECT_THAT(*changes, ElementsAre(true, false));
  EXPECT_EQ(toggle->CheckMark()->GetCanvasRenderer()->Alpha(), 0);
  EXPECT_EQ(copy->CheckMark()->GetCanvasRenderer()->Alpha(), 1);
}

TEST(Slider, ShowsItsValueAndTakesOneFromThePointer) {
  const auto slider = Build<Slider>(R"({"Image": {},
    "Slider": {"Value": 4, "MaxValue": 10, "WholeNumbers": true, "FillRect": "Fill"},
    "children": {"Fill": {"anchor": "fill"}}})");
  EXPECT_EQ(slider->FillRect()->GetRect().width, 40);
  const auto changes = Record(slider->ValueChanged);
  // The slider spans x from 50 to 150. Pressing at 72 gives 2.2, rounded to 2, and 199 lies past
  // the end, which gives 10.
  Drag({72, 100}, {199, 100}, 1);
  // 99 is clamped to the 10 it already has and raises nothing, NaN becomes 0, and the tap on the
  // disabled slider adds no value.
  slider->SetValue(99);
  slider->SetValue(NAN);
  slider->SetInteractable(false);
  Tap(slider);
  EXPECT_THAT(*changes, ElementsAre(2, 10, 0));
}

TEST(Dropdown, OpensAListFromWhichOneClickChooses) {
  const auto dropdown = Build<Dropdown>(kDropdown);
  const auto changes = Record(dropdown->ValueChanged);
  EXPECT_EQ(dropdown->CaptionText->GetText(), "B");

  Tap(dropdown);
  const auto list = At<RectTransform>(dropdown->GetSceneObject(), "Dropdown List");
  // Three options of 20 each need 60, less than the template's 90, so the list shrinks.
  EXPECT_EQ(list->GetRect().height, 60);
  // One child precedes the three options, so the third has index 3.
  const auto third = list->Find("Content")->GetChild(3);
  EXPECT_EQ(third->GetComponent<Text>()->GetText(), "C");
  // The dropdown's lower edge is at 90. The third option covers 30 to 50 below it, with its middle
  // at 40.
  EXPECT_EQ(ScreenPointOf(third), (Vector2{100, 40}));
  Tap(third);
  EXPECT_FALSE(list);
  EXPECT_EQ(dropdown->CaptionText->GetText(), "C");

  Tap(dropdown);
  // A tap outside closes the list without choosing, so ValueChanged keeps its single entry.
  Tap({5, 195});
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_FALSE(SceneObject::Find("Blocker"));
  EXPECT_THAT(*changes, ElementsAre(2));
}

TEST(Dropdown, OpensUpwardsAtTheBottomOfTheScreen) {
  const auto dropdown = Build<Dropdown>(kDropdown);
  dropdown->GetRectTransform()->SetAnchoredPosition({0, -90});
  dropdown->Show();
  // The dropdown covers y from 0 to 20, which leaves no room below. The list of 60 stands on top
  // of it, from 20 to 80, with its middle at 50.
  EXPECT_EQ(ScreenPointOf(At<Transform>(dropdown->GetSceneObject(), "Dropdown List")), (Vector2{100, 50}));
}

TEST(InputField, EditsWholeCharactersWhileItHasTheFocus) {
  const auto field = Build<InputField>(kInputField);
  const auto changes = Record(field->ValueChanged);
  const auto endings = Record(field->EditEnded);
  TypeText("lost");
  Tap(field);
  TypeText("a🎲骰");
  // The caret steps back over the last character, so Backspace removes the die, which is two
  // UTF-16 units, as a whole.
  HitKey(KeyCode::LeftArrow);
  HitKey(KeyCode::Backspace);
  EXPECT_FALSE(field->Placeholder()->Enabled());
  HitKey(KeyCode::Return);
  TypeText("lost");
  field->SetTextWithoutNotify("");
  EXPECT_TRUE(field->Placeholder()->Enabled());
  EXPECT_THAT(*changes, ElementsAre("a", "a🎲", "a🎲骰", "a骰"));
  EXPECT_THAT(*endings, ElementsAre("a骰"));
}

TEST(InputField, PassesTypingThroughItsValidatorsAndItsLimit) {
  const auto field = Build<InputField>(kInputField);
  field->CharacterLimit = 3;
  // Each validator gets the result of the one before, and a zero drops the unit. The x becomes "!"
  // and is then dropped, as are both surrogates of the die; dropped units do not use up the limit
  // of 3.
  field->Validators = {
      [](const std::string&, int, char16_t unit) { return unit == u'x' ? u'!' : unit; },
      [](const std::string&, int, char16_t unit) { return unit == u'!' || unit >= 0xD800 ? u'\0' : unit; }};
  Tap(field);
  TypeText("🎲axbcd");
  EXPECT_EQ(field->GetText(), "abc");
}

TEST(InputField, KeepsTheCaretInViewAndPutsItWhereItIsPressed) {
  const auto field = Build<InputField>(kInputField);
  field->SetText("0123456789");
  EXPECT_EQ(field->TextComponent()->GetText(), "012345");
  // Selecting puts the caret at the end, so the six digits that fit are now the last six.
  field->Select();
  EXPECT_EQ(field->TextComponent()->GetText(), "456789");
  // The field begins at x = 70, so the press lies one digit in. With "4" as the first digit shown,
  // that is position 5.
  Tap({80, 100});
  EXPECT_EQ(field->CaretPosition(), 5);
}

TEST(ImmediateGui, DrawsItsControlsAndGivesThemClicksAndTyping) {
  struct Tool : ImmediateGuiComponent {
    int Clicks = 0;
    std::string Title = "roll";
    void OnGui(ImmediateGui& gui) override {
      gui.Style = {.FontSize = 20, .TextColor = Color::Red()};
      Clicks += gui.Button({0, 0, 150, 50}, "开始录制");
      // The edited text comes back as the result and has to be passed in again at the next call.
      Title = gui.TextField({0, 100, 100, 30}, Title);
    }
  };
  UseScreen(200, 200);
  const auto tool = Spawn<Tool>();
  Tap({20, 180});
  // A click needs both press and release on the button, so dragging off it or onto it does not
  // count.
  Drag({20, 180}, {20, 20});
  Drag({20, 20}, {20, 180});
  TypeText("lost");
  Tap({20, 90});
  TypeText("14");
  EXPECT_EQ(tool->Clicks, 1);
  EXPECT_EQ(tool->Title, "roll14");
  EXPECT_GT(CountPixels(DrawFrame(), {0, 150, 150, 50}, Color::Red(), 0.3f), 100);

  tool->SetEnabled(false);
  RunFrames();
  EXPECT_TRUE(Shows(DrawFrame(), 20, 180, Color::Black()));
}

}  // namespace
}  // namespace Engine
