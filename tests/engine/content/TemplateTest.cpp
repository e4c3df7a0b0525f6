/*
 * Builds nodes from JSON and checks the members, rectangles and references that result, then does
 * the same for copies made by Instantiate. Gadget has a member for each kind of value a template
 * can set, and the registrations tie the JSON keys to those members. Its OnCreated hook records
 * what it could see at that moment, which turns the order of construction into something a test
 * can compare. Faulty JSON must fail with a message that leads to the exact place.
 */
#include "base/reflection/Register.h"
#include "engine/content/TextData.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Wild };

struct Link {
  std::string Label;
  Handle<Transform> Target;
};

class Note : public Object {
 public:
  int Pitch = 0;
  Handle<SceneObject> Source;
};

class Gadget : public Component {
 public:
  // A single byte, so 200 fits and 256 must be refused instead of wrapping to 0.
  uint8_t Count = 0;
  std::string Title;
  Mood Temper = Mood::Calm;
  Color Tint;
  AnimationCurve Curve;
  ValueMap Extras;
  std::vector<Link> Links;
  Handle<Gadget> Partner;
  Handle<SceneObject> Spare;
  std::shared_ptr<Note> Tune;
  std::shared_ptr<TextData> Words;

  // Not registered as a field, so a template cannot set it; a changed text proves that the hook
  // ran.
  std::string SeenWhenCreated = "never created";

 protected:
  // Reads the partner's title too, which is right only if the members of the whole tree are set
  // before any hook runs.
  void OnCreated() override { SeenWhenCreated = Title + (Partner ? " with " + Partner->Title : ""); }
};

class NeedsGadget : public Component {
 protected:
  void OnAttached() override {
    // The check keeps a node that already has a Gadget from getting a second one.
    if (!GetComponent<Gadget>()) GetSceneObject()->AddComponent<Gadget>();
  }
};

RQ_ENUM(Mood, Calm, Wild);
// The order of these fields counts: a link can be written as an array such as ["in", "Part"],
// which fills Label and then Target.
RQ_CLASS(Link).Field("Label", &Link::Label).Field("Target", &Link::Target);
RQ_CLASS(Note, Object).Field("Pitch", &Note::Pitch).Field("Source", &Note::Source);
RQ_CLASS(NeedsGadget, Component);
RQ_CLASS(Gadget, Component)
    .Field("Count", &Gadget::Count)
    .Field("Title", &Gadget::Title)
    .Field("Temper", &Gadget::Temper)
    .Field("Tint", &Gadget::Tint)
    .Field("Curve", &Gadget::Curve)
    .Field("Extras", &Gadget::Extras)
    .Field("Links", &Gadget::Links)
    .Field("Partner", &Gadget::Partner)
    .Field("Spare", &Gadget::Spare)
    .Field("Tune", &Gadget::Tune)
    .Field("Words", &Gadget::Words);

}  // namespace

TEST(Template, SetsMembersOfEveryKindBeforeTheHooksRun) {
  OpenBundle("texts", {{"Hello.txt", "hi"}});
  // Several values test a rule of the format. "@@home" is the plain text "@home" and no reference,
  // the curve's keys are given out of order, and Partner names a child that comes later and is
  // inactive.
  const auto gadget = InstantiateJson(R"({
    "layer": 5, "tag": "Toy", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,  // a comment
    "Gadget": {"Count": 200, "Title": "@@home", "Temper": "Wild", "Tint": "#ff000033", "Curve": [[1, 5], [0, 3]],
               "Extras": {"n": 1, "c": "#00ff00"}, "Words": "@texts/hello", "Partner": "Later"},
    "children": {"Later": {"active": false, "Gadget": {"Title": "later", "Enabled": false}}}
  })")
                          ->GetComponent<Gadget>();

  EXPECT_EQ(gadget->SeenWhenCreated, "@home with later");
  EXPECT_EQ(gadget->Count, 200);
  EXPECT_EQ(gadget->Temper, Mood::Wild);
  // The fourth pair of digits is the alpha: 0x33 is 51, and 51 / 255 = 0.2.
  EXPECT_EQ(gadget->Tint, (Color{1, 0, 0, 0.2f}));
  // Halfway between 3 at time 0 and 5 at time 1, once the keys are sorted.
  EXPECT_EQ(gadget->Curve.Evaluate(0.5f), 4);
  EXPECT_EQ(gadget->Extras, (ValueMap{{"n", 1}, {"c", Color::Green()}}));
  EXPECT_EQ(gadget->Words->Text(), "hi");
  // The hook does not run on an inactive node, although its title was already set and readable.
  EXPECT_EQ(gadget->Partner->SeenWhenCreated, "never created");
  EXPECT_FALSE(gadget->Partner->Enabled());
  EXPECT_EQ(gadget->GetSceneObject()->Layer(), 5);
  EXPECT_EQ(SceneObject::FindWithTag("Toy"), gadget->GetSceneObject());
  // Scaled by 2 and turned by 90 degrees, (0, 0, 1) becomes (2, 0, 0); adding the position (1, 2,
  // 3) gives (3, 2, 3).
  EXPECT_TRUE(Near(gadget->GetTransform()->TransformPoint({0, 0, 1}), {3, 2, 3}));
}

TEST(Template, PlacesRectangles) {
  // The parent spans -300 to 300 and -200 to 200 around its centre. Margins run left, top, right,
  // bottom: 10, 20, 30, 40 leave 600 - 40 = 560 by 400 - 60 = 340, starting at (-290, -160). With
  // "fill-bottom" only the width is stretched, so the margins of 10 narrow it to 580 and the
  // height stays 60.
  const std::pair<const char*, Rect> cases[] = {
      {R"({"size": [100, 40], "at": [10, 0]})", {-40, -20, 100, 40}},
      {R"({"anchor": "fill"})", {-300, -200, 600, 400}},
      {R"({"margins": [10, 20, 30, 40], "anchor": "fill"})", {-290, -160, 560, 340}},
      {R"({"anchor": "top-left", "size": [50, 20], "at": [5, -5]})", {-295, 175, 50, 20}},
      {R"({"anchor": "fill-bottom", "size": [0, 60], "margins": 10})", {-290, -200, 580, 60}},
      {R"({"anchor": [0, 0, 0.5, 1]})", {-300, -200, 300, 400}},
  };
  const auto parent = InstantiateJson(R"({"size": [600, 400]})");
  for (const auto& [json, expected] : cases) {
    const auto corners = InstantiateJson(json, parent->GetTransform())->GetRectTransform()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, the lowest and the highest, and so are enough for
    // the rectangle.
    EXPECT_EQ(Rect::FromMinMax(corners[0].XY(), corners[2].XY()), expected) << json;
  }
}

TEST(Template, ANewRectangleStartsAtItsAnchorsWhereverTheParentsPivotLies) {
  // The pivot lies in the parent's top left corner, away from the anchors' usual middle. One child
  // gets its rectangle through "size" and the other by naming the component.
  const auto parent =
      InstantiateJson(R"({"pivot": [0, 1], "children": {"A": {"size": 10}, "B": {"RectTransform": {}}}})");
  for (const auto& child : parent->GetTransform()->Children()) {
    EXPECT_EQ(child->GetRectTransform()->AnchoredPosition(), Vector2{}) << child->Name();
  }
}

TEST(Template, ANodeCanUseAnotherTemplateAndChangeIt) {
  OpenBundle("parts", {{"Knob.template.json", R"({"size": 30, "Gadget": {"Title": "knob", "Partner": "Cap"},
                                                   "children": {"Cap": {"Gadget": {"Title": "cap", "Count": 1}}}})"}});
  // The children form an array because both are called Knob, and a repeated key in an object is a
  // fault.
  const auto panel = InstantiateJson(R"({"children": [
    {"name": "Knob", "use": "@parts/Knob", "children": {"Cap": {"Gadget": {"Title": "red cap"}}, "Extra": {}}},
    {"name": "Knob", "use": "@parts/Knob", "Gadget": [{}, {"Title": "second"}]}
  ]})")
                         ->GetTransform();

  const auto first = panel->GetChild(0)->GetComponent<Gadget>();
  // The change to Cap is in place before the hook of the outer gadget runs.
  EXPECT_EQ(first->SeenWhenCreated, "knob with red cap");
  // Only the title was overridden, so the count from the template remains.
  EXPECT_EQ(first->Partner->Count, 1);
  EXPECT_EQ(panel->GetChild(0)->ChildCount(), 2);
  EXPECT_EQ(panel->GetChild(1)->GetComponent<Gadget>()->SeenWhenCreated, "knob with cap");
  // In the list the empty first entry leaves the template's gadget as it is, and the second entry
  // adds another.
  EXPECT_EQ(panel->GetChild(1)->GetComponents<Gadget>().size(), 2u);
}

TEST(Template, AFaultNamesTheFileTheNodeAndTheMember) {
  // Each case pairs a faulty text with words its message must contain. The last text lacks a colon
  // on its second line and is reported by line, as there is no node to name yet.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": {"A": {"Gadget": {"Cont": 1}}}})", "Template/A: Gadget.Cont: Gadget has no such member"},
      {R"({"Gadget": {"Count": 256}})", "Gadget.Count: 256 does not fit Byte"},
      {R"({"Gadget": {"Temper": "Mild"}})", "expected a Mood (Calm, Wild), not \"Mild\""},
      {R"({"Gadget": {"Tint": "#12345"}})", "Gadget.Tint: expected \"#rrggbb\""},
      {R"({"Gadget": {"Links": [{}, {"Target": "../Up"}]}})", "Links: [1]: Target: there is no node \"../Up\""},
      {R"({"Gadget": {"Partner": "A"}, "children": {"A": {}}})", "the node \"A\" has no Gadget"},
      {R"({"Gadget": {"Words": "@engine/None"}})", "there is no TextData at \"@engine/None\""},
      {R"({"Gizmo": {}})", "no Component class is named \"Gizmo\""},
      {R"({"anchor": "middle"})", "Template: anchor: expected center, top"},
      {R"({"children": {"A": {}, "A": {}}})", "the key \"A\" is repeated"},
      {"{\n\"size\" [1, 2]}", "line 2"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { TemplateFromJson(json); },
                ThrowsMessage<FormatError>(AllOf(testing::StartsWith("Template.template.json: "), HasSubstr(message))));
  }
  // Nesting this deep must end in an error and not exhaust the stack.
  EXPECT_THROW(TemplateFromJson(std::string(100000, '[')), FormatError);
}

TEST(Instantiate, CopiesDeeplyAndRepointsOnlyInnerReferences) {
  // One link leads to a node inside the copied part and one, from the top by "/Outside", to a node
  // beyond it. The copy must treat them differently.
  const auto world = InstantiateJson(R"({"children": {
    "Outside": {},
    "Original": {"NeedsGadget": {},
                 "Gadget": {"Links": [["in", "Part"], ["out", "/Outside"]], "Tune": {"Pitch": 7, "Source": "Part"}},
                 "children": {"Part": {}}}
  }})")
                         ->GetTransform();
  const auto original = world->Find("Original")->GetComponent<Gadget>();

  // A component is passed in, but its whole object is copied with its children, and the matching
  // component comes back.
  const auto copy = Instantiate(original, world);

  const auto part = copy->GetTransform()->Find("Part");
  EXPECT_EQ(copy->Name(), "Original(Clone)");
  // The copied NeedsGadget must not add a gadget beside the copied one.
  EXPECT_EQ(copy->GetComponents<Gadget>().size(), 1u);
  EXPECT_EQ(copy->Links[0].Target, part);
  EXPECT_EQ(copy->Links[1].Target, world->Find("Outside"));
  // The note belongs to the gadget and is copied with it, so its own reference must lead to the
  // new Part as well.
  EXPECT_NE(copy->Tune, original->Tune);
  EXPECT_EQ(copy->Tune->Pitch, 7);
  EXPECT_EQ(copy->Tune->Source, part->GetSceneObject());

  DestroyNow(original->GetSceneObject());
  // The handle now refers to a destroyed object, which is an error and gives no empty copy.
  EXPECT_THROW(Instantiate(original), ArgumentError);
}

TEST(Instantiate, KeepsTheLocalOrTheWorldPlacement) {
  const auto from = InstantiateJson(R"({"position": [10, 0, 0], "children": {"A": {"position": [1, 0, 0]}}})");
  const auto to = InstantiateJson(R"({"position": [0, 5, 0], "scale": 2})")->GetTransform();
  const auto original = from->GetTransform()->Find("A");

  // The local position (1, 0, 0) is doubled by the new parent's scale and moved by (0, 5, 0).
  // Keeping the world placement gives 10 + 1 = 11 instead, as under the old parent.
  EXPECT_TRUE(Near(Instantiate(original, to)->Position(), {2, 5, 0}));
  EXPECT_TRUE(Near(Instantiate(original, to, Placement::KeepWorld)->Position(), {11, 0, 0}));
}

}  // namespace Engine
