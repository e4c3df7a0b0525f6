/*
 * Checks how a model tells its observers of changes and how its members are reached by name. The
 * fixture owns one purse and a list of heard messages; a test adds observers, changes the purse
 * through its setters and compares the list in order. The later tests go through a binder, which
 * turns a member name and an argument into a write or a routine on its target.
 */
#include <gmock/gmock.h>

#include "Purse.h"
#include "base/reflection/Register.h"
#include "foundation/binding/ObjectRegistor.h"
#include "support/Frames.h"
#include "ui/binding/ModelBinder.h"

namespace RQFrame {

RQ_CLASS_PRIVATE(Purse, ObservableObject)
    .With(ObjectRegistAttribute())
    .Property("Gold", &Purse::Gold, &Purse::SetGold)
    .Property("Tint", &Purse::Tint)
    .Property("Typeface", &Purse::Typeface)
    .Method("Times", &Purse::Times)
    .Field("gold_", &Purse::gold_)
    .Private();

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;

class Fuse : public Component {
 public:
  int Burnt = 0;

  // The count rises before the test, so Burn(3) yields at 1 and at 2 and then ends with Burnt at
  // 3.
  Steps Burn(int length) {
    while (++Burnt < length) co_yield nullptr;
  }
};
RQ_CLASS(Fuse, Component).Method("Burn", &Fuse::Burn);

struct ObservableObjectTest : testing::Test {
  IObservableModel::Observers::Callback Recorder() {
    return [this](const ObservableMessage& m) { heard.push_back(std::to_string(m.ID) + " " + m.ToString()); };
  }

  std::shared_ptr<Purse> purse = New<Purse>();
  std::vector<std::string> heard;
};

TEST_F(ObservableObjectTest, SendsEachRealChangeUnderTheCallersName) {
  purse->ObserverList() += Recorder();
  purse->ObserverList() += [&](const ObservableMessage& m) { EXPECT_EQ(m.Sender, Value(purse)); };
  // The purse starts at 0, so this sets an equal value and must leave no entry in the list.
  purse->SetGold(0);
  purse->SetGold(5);
  EXPECT_FALSE(purse->Settle(5));
  EXPECT_TRUE(purse->Settle(6));
  purse->NotifyUpdate(7, "seven");
  EXPECT_THAT(heard, ElementsAre("0 BindingMessage Gold 5", "0 BindingMessage Settle 6", "7 BindingMessage  seven"));
}

TEST_F(ObservableObjectTest, LaterObserversStillHearOfAChangeDuringWhichAnotherWasMade) {
  purse->ObserverList() += [&](const ObservableMessage& m) {
    if (m.Value == Value(1)) purse->NotifyUpdate(3, "other");
    // The second entry for 200 also reads 99: the outer notification resumes after the nested one
    // and reaches the recorder with the newer value.
    if (m.Value == Value(200)) purse->SetGold(99);
  };
  purse->ObserverList() += Recorder();

  purse->SetGold(1);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("3 BindingMessage  other", "0 BindingMessage Gold 1"));
  purse->SetGold(200);
  EXPECT_THAT(heard, ElementsAre("0 BindingMessage Gold 99", "0 BindingMessage Gold 99"));
}

TEST_F(ObservableObjectTest, AFailingObserverEndsOnlyThatNotification) {
  purse->ObserverList() += [](const ObservableMessage& m) {
    if (m.CastValue<int>() == 1) throw ArgumentError("one");
  };
  purse->ObserverList() += Recorder();
  // The exception leaves the setter, and the recorder, added after the thrower, does not hear of
  // 1.
  EXPECT_THROW(purse->SetGold(1), ArgumentError);
  purse->SetGold(2);
  EXPECT_THAT(heard, ElementsAre("0 BindingMessage Gold 2"));
}

TEST_F(ObservableObjectTest, FallsSilentWhenDisposedAndStaysRegisteredUntilItIsGone) {
  const auto registered = [] { return ObjectRegistor::ModelObjsResistor()->GetInstance<Purse>("Purse"); };
  purse->ObserverList() += Recorder();
  purse->Dispose();
  purse->SetGold(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(purse->GetValue("Gold").IsNull());
  EXPECT_EQ(registered(), purse);
  // The fixture holds the last owning pointer, so the lookup turning null proves that the registry
  // does not keep the model alive.
  purse = nullptr;
  EXPECT_EQ(registered(), nullptr);
}

TEST_F(ObservableObjectTest, ReadsAndWritesPublicMembersByName) {
  const EngineLogCapture console;
  New<ModelBinder>(purse)->Command("Gold", "12");
  EXPECT_EQ(purse->GetValue("Gold"), Value(12));
  EXPECT_EQ(purse->GetValue("Gold", "ignored"), Value(12));
  // The text "3" is converted to the parameter's type, and 12 * 3 gives 36.
  EXPECT_EQ(purse->GetValue("Times", "3"), Value(36));
  EXPECT_THROW(purse->GetValue("Times", "many"), FormatError);
  EXPECT_TRUE(purse->GetValue("gold_").IsNull());
  EXPECT_THAT(console.Messages(), ElementsAre("Member not found ! gold_ RQFrame.Purse"));
  EXPECT_THROW(New<ModelBinder>(nullptr), ArgumentNullError);
}

TEST(ModelBinderTest, StartsARoutineOnItsComponent) {
  const auto fuse = Spawn<Fuse>();
  const auto binder = New<ModelBinder>(fuse);
  binder->Command("Burn", "3");
  // The routine runs up to its first yield inside Command, before a frame has passed.
  EXPECT_EQ(fuse->Burnt, 1);
  RunFrames(5);
  EXPECT_EQ(fuse->Burnt, 3);

  const EngineLogCapture console;
  fuse->GetSceneObject()->SetActive(false);
  binder->Command("Burn", 9);
  EXPECT_THAT(console.Messages(), ElementsAre(StartsWith("Behavior is inactive ! "), StartsWith("A routine cannot")));
}

}  // namespace
}  // namespace RQFrame
