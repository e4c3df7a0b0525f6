/*
 * Checks the components that tie UI nodes to models and commands, with trees built from JSON and
 * changes sent through a `Purse`. Models and command providers are looked up by class in a
 * registry, where the newest object takes the place of an older one. A binder joins the registered
 * model when it is enabled and shows the current values in its first frame; later changes reach it
 * at once. The order in which a test makes model and binder, switches nodes and runs frames
 * therefore decides what is followed.
 */
#include <gmock/gmock.h>

#include "Purse.h"
#include "base/reflection/Register.h"
#include "engine/app/Application.h"
#include "foundation/binding/ObjectRegistor.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "ui/binding/RQCammandBinder.h"
#include "ui/binding/RQCommandBridge.h"
#include "ui/binding/RQEngineEventBinder.h"
#include "ui/binding/RQTextBinder.h"
#include "ui/binding/RQUIBehaviour.h"
#include "ui/binding/SceneObjectList.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Adds nothing to its base. Binders that name `Purse` or a class further up have to recognise it
// by its ancestry.
class RoyalPurse : public Purse {};

// Counts its plays. The event binder's JSON does not mention it, so the binder has to find
// `PlayAnim` through the registration below.
class Wobbler : public Component {
 public:
  int Plays = 0;
  void PlayAnim() { ++Plays; }
};
RQ_CLASS(Wobbler, Component).Method("PlayAnim", &Wobbler::PlayAnim);

// Has a marked member of each form that must be filled: a field, a static field and a private
// property with a setter. `Drawer` is shared by all tills and outlives each of them.
class Till : public RQUIBehaviour, public ICammandProvider {
 public:
  static inline Handle<SceneObject> Drawer;
  Handle<Text> Total;
  int Sales = 0;

  void Sell() { ++Sales; }
  Handle<SceneObject> Bell() const { return bell_; }

 private:
  static const Registration registration_;

  void SetBell(Handle<SceneObject> bell) { bell_ = bell; }

  Handle<SceneObject> bell_;
};
// `With` applies to the entry just before it, and the first one to the class itself, so the order
// of this chain matters.
RQ_CLASS_PRIVATE(Till, RQUIBehaviour)
    .With(ObjectRegistAttribute())
    .Method("Sell", &Till::Sell)
    .With(CmdAttribute("sell"))
    .Field("Total", &Till::Total)
    .With(UIObjectAttribute("Total"))
    .Field("Drawer", &Till::Drawer)
    .With(UIObjectAttribute("Drawer"))
    .Property("Bell", &Till::Bell, &Till::SetBell)
    .Private()
    .With(UIObjectAttribute("Bell"));

// The binder's own node has no text, so `Label` has to come from the child. `{0:N0}` groups the
// digits and drops decimals: 1200 becomes `1,200%`.
Handle<RQTextBinder> MakeGoldLabel() {
  return InstantiateJson(R"({
    "RQTextBinder": {"ModelType": "Purse", "FormatString": "{0:N0}%", "LabelBinding": {"MemberName": "Gold"},
                     "ColorBinding": {"MemberName": "Tint"}, "FontBinding": {"MemberName": "Typeface"}},
    "children": {"Label": {"Text": {"Text": "none yet"}}}})")
      ->GetComponent<RQTextBinder>();
}

TEST(RQTextBinderTest, FollowsTheRegisteredModelFromItsFirstFrameWhileEnabled) {
  const auto purse = New<Purse>();
  purse->SetGold(1200);
  const auto binder = MakeGoldLabel();
  const auto label = binder->Label;
  // Joining alone does not write to the label; the first frame does.
  EXPECT_EQ(label->GetText(), "none yet");
  RunFrames();
  EXPECT_EQ(label->GetText(), "1,200%");
  EXPECT_EQ(label->GetColor(), Color::Red());

  purse->SetGold(7);
  purse->SetTint(Color::Blue());
  EXPECT_EQ(label->GetColor(), Color::Blue());
  // A value of the wrong type, here a number for a colour, throws and is not ignored.
  EXPECT_THROW(purse->NotifyUpdate("Tint", 3), InvalidCastError);
  binder->SetEnabled(false);
  purse->SetGold(8);
  EXPECT_EQ(label->GetText(), "7%");

  Application::NotifyQuitting();
  EXPECT_TRUE(binder->IsApplicationQuit);
}

TEST(RQTextBinderTest, GoesBackToItsOwnFontWhenTheMemberIsNone) {
  const auto purse = New<Purse>();
  const auto label = MakeGoldLabel()->Label;
  // The test needs this font file on the machine. The label names no font of its own, so the
  // default one is what it must return to.
  const auto font = New<Font>(FontFace(std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
  purse->SetTypeface(font);
  EXPECT_EQ(label->GetFont(), font);
  // The material has to change together with the font, because it belongs to the font whose glyphs
  // are drawn.
  EXPECT_EQ(label->GetMaterial(), font->GetMaterial());
  purse->SetTypeface(nullptr);
  EXPECT_EQ(label->GetFont(), Font::Default());
}

TEST(RQTextBinderTest, BearsAMissingModelOrLabel) {
  const EngineLogCapture console;
  const auto binder = MakeGoldLabel();
  // Without a model there is no value: the format leaves just its `%`, the colour becomes white,
  // and nothing is logged. The single message below comes from the second binder, which has a
  // model but no text.
  binder->OnBindingRefresh();
  EXPECT_EQ(binder->Label->GetText(), "%");
  EXPECT_EQ(binder->Label->GetColor(), Color::White());

  const auto purse = New<Purse>();
  InstantiateJson(R"({"RQTextBinder": {"ModelType": "Purse", "FontBinding": {"MemberName": "Typeface"}}})");
  RunFrames();
  EXPECT_THAT(console.Messages(), ElementsAre("Text Not Found"));
}

TEST(RQTextBinderTest, WithoutAMemberNameShowsNumberedMessages) {
  const auto purse = New<Purse>();
  const auto label = InstantiateJson(R"({"Text": {}, "RQTextBinder": {"ModelType": "Purse"}})")->GetComponent<Text>();
  // A binder without a member name listens to messages sent by number. The named change of `Gold`
  // that follows leaves the text alone.
  purse->NotifyUpdate(4, true);
  purse->SetGold(1);
  EXPECT_EQ(label->GetText(), "True");
}

TEST(RQModelBinderTest, LeavesTheModelThatItJoinedEvenWhenTheRegistryHasAnother) {
  const auto first = New<Purse>();
  const auto binder = MakeGoldLabel();
  // The binder has joined `first` already on creation, and joining again does not add a second
  // entry.
  binder->InitModel();
  EXPECT_EQ(first->ObserverList().Size(), 1u);
  const auto second = New<Purse>();
  // `second` is now the registered model. A binder that asked the registry whom to leave would
  // stay behind in the list of `first` after its end.
  DestroyNow(binder);
  EXPECT_EQ(first->ObserverList().Size(), 0u);
}

TEST(RQModelBinderTest, AModelSetWhileInactiveIsShownButNotFollowed) {
  const auto binder = MakeGoldLabel();
  const auto purse = New<Purse>();
  const EngineLogCapture console;
  // The model is set while the node is off, so its value is shown but no observer is added.
  // Switching the node on does not make up for that and logs a message; it takes `InitModel` to
  // join.
  binder->GetSceneObject()->SetActive(false);
  binder->SetModel(purse);
  binder->GetSceneObject()->SetActive(true);
  purse->SetGold(1);
  EXPECT_EQ(binder->Label->GetText(), "0%");
  EXPECT_THAT(console.Messages(), ElementsAre("ObserverList binding false for Template"));

  binder->InitModel();
  purse->SetGold(2);
  EXPECT_EQ(binder->Label->GetText(), "2%");
}

TEST(RQModelBinderTest, ACopyOfALiveBinderNeverWritesToTheLabelOfItsSource) {
  const auto source = MakeGoldLabel();
  // Keeps the source from following a model itself, so a changed text could only come from the
  // copy. The copy must use the label in its own tree, not the one that its source has already
  // found.
  source->GetSceneObject()->SetActive(false);
  Instantiate(source)->SetModel(New<Purse>());
  EXPECT_EQ(source->Label->GetText(), "none yet");
}

TEST(RQEngineEventBinderTest, PlaysForEveryValueButTheFirstAndTheSameObject) {
  const auto purse = New<Purse>();
  const auto object = InstantiateJson(
      R"({"Wobbler": {}, "RQEngineEventBinder": {"ModelType": "Purse", "EventBinding": {"MemberName": "Gold"}}})");
  const auto plays_for = [&](const ValueList& values) {
    for (const Value& value : values) purse->NotifyUpdate("Gold", value);
    // Reading the count also sets it back to 0, so each call reports just its own plays.
    return std::exchange(object->GetComponent<Wobbler>()->Plays, 0);
  };
  // The first value is silent, while the second 1 plays although it is equal. An object plays when
  // it arrives and not when the same one comes again. Switching the node off and on starts afresh,
  // so 3 counts as a first value.
  EXPECT_EQ(plays_for({1, 1, 2}), 2);
  EXPECT_EQ(plays_for({object, object}), 1);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(plays_for({3}), 0);
}

TEST(CommandBindersTest, RunTheCommandOfTheSetOrTheRegisteredProvider) {
  const auto older = Spawn<Till>();
  const auto registered = Spawn<Till>();
  const auto button = InstantiateJson(
      R"({"Image": {}, "RQClickEvtBinder": {"ModelType": "Till", "Cammand": "sell"}, "RQCommandBridge": {}})",
      MakeCanvas());
  const auto binder = button->GetComponent<RQCammandBinder>();
  const auto bridge = button->GetComponent<RQCommandBridge>();
  const EngineLogCapture console;

  Tap(button);
  bridge->Execute("sell");
  // Two calls make one sale: the binder finds the newer till by its `ModelType`, while the bridge
  // names no class and does nothing until it is given a provider.
  EXPECT_EQ(registered->Sales, 1);
  binder->SetCmdProvider(Shared(older.Get()));
  bridge->SetCommandProvider(Shared(older.Get()));
  Tap(button);
  bridge->Execute("sell");
  EXPECT_EQ(older->Sales, 2);

  binder->SetCammand("steal");
  Tap(button);
  bridge->Execute("steal");
  // Both were asked for the unknown command, but just one message appears.
  EXPECT_THAT(console.Messages(), ElementsAre("steal : Command doesn't exist!"));
}

TEST(RQUIBehaviourTest, FillsMarkedMembersOnceFromTheTree) {
  // `Top/Total` comes first but has no text, so the search must go on to the `Total` that has one.
  // `Bell` is inactive and has to be found all the same.
  const auto root = InstantiateJson(R"({"Till": {}, "children": {
    "Top": {"children": {"Total": {}, "Bell": {"active": false}}}, "Total": {"Text": {}}, "Drawer": {}}})");
  const auto till = root->GetComponent<Till>();
  EXPECT_EQ(till->Total, At<Text>(root, "Total"));
  EXPECT_EQ(till->Bell(), At<Transform>(root, "Top/Bell")->GetSceneObject());
  EXPECT_EQ(Till::Drawer, till->GetChild("Drawer"));
  EXPECT_FALSE(till->GetChildComponent<Text>("Top/Total"));

  // The members are filled once per object, so a later call does not bring back a value that was
  // cleared.
  till->Total = nullptr;
  till->InitObjectProperty();
  EXPECT_FALSE(till->Total);
}

TEST(RQUIBehaviourTest, WithAListNeverSearchesTheTree) {
  // With a list, just its first entry of a name counts, and `Top/Total` has no text. The failed
  // lookup even clears the `Total` that the JSON sets. `Bell` is in the tree but not in the list,
  // so it stays empty.
  const auto root = InstantiateJson(R"({
    "Till": {"Total": "Total"}, "SceneObjectList": {"SceneObjectLst": [null, "Top/Total", "Total"]},
    "children": {"Top": {"children": {"Total": {}}}, "Total": {"Text": {}}, "Bell": {}}})");
  EXPECT_FALSE(root->GetComponent<Till>()->Total) << "the first entry of that name has no text";
  EXPECT_FALSE(root->GetComponent<Till>()->Bell());

  const auto list = root->GetComponent<SceneObjectList>();
  EXPECT_FALSE(list->Find<Text>("Total"));
  // A destroyed entry is passed over like the null one, which brings the second `Total` within
  // reach. The array still has a place for each of the three.
  DestroyNow(list->Find("Total"));
  EXPECT_EQ(list->Find<Text>("Total"), At<Text>(root, "Total"));
  EXPECT_EQ(list->toArrayList().size(), 3u);
}

TEST(RQUIBehaviourTest, GivesAModelToTheBindersThatNameItsClassOrABase) {
  const auto root = InstantiateJson(R"({"Till": {}, "children": {
    "Base": {"Text": {}, "RQTextBinder": {"ModelFullName": "RQFrame.Purse"}},
    "Hidden": {"active": false, "RQTextBinder": {"ModelFullName": "RQFrame.ObservableObject"}},
    "Interface": {"Text": {}, "RQTextBinder": {"ModelFullName": "RQFrame.IObservableModel"}},
    "Root": {"Text": {}, "RQTextBinder": {"ModelFullName": "Engine.Object"}}}})");
  root->GetComponent<Till>()->SetBindersModel(New<RoyalPurse>());
  // The class names are compared from `RoyalPurse` upwards, and inactive nodes are included. An
  // interface does not match, nor does the root class `Engine.Object`, so those two binders stay
  // without a model.
  for (const auto& binder : root->GetComponentsInChildren<RQModelBinder>(Inactive::Include)) {
    EXPECT_EQ(binder->Model() != nullptr, binder->Name() == "Base" || binder->Name() == "Hidden") << binder->Name();
  }
}

}  // namespace
}  // namespace RQFrame
