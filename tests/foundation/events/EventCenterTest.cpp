/*
 * Checks how EventCenter delivers a named event to its targets, and how an EventManager raises one
 * to its handlers. Most cases register through Listen, whose callbacks each add a letter to the
 * shared string heard. Go triggers "GO", then returns that string and empties it, so the letters
 * show who was called and in which order, one trigger at a time. Several callbacks also change the
 * registrations while a delivery is running.
 */
#include <gmock/gmock.h>

#include "foundation/events/EventCenter.h"
#include "foundation/events/EventManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class EventCenterTest : public testing::Test {
 protected:
  /// Listens to "GO" with a callback that notes `letter` and then does `also`.
  void Listen(const Value& target, char letter, Action also = nullptr) {
    const Action callback = [this, letter, also] {
      heard += letter;
      if (also) also();
    };
    center.listen("GO", callback, target);
  }

  std::string Go() {
    center.trigger("GO");
    return std::exchange(heard, "");
  }

  EventCenter& center = *EventCenter::instance();
  const Value first = New<Object>();
  const Value second = New<Object>();
  std::string heard;
  LogCapture log;
};

TEST_F(EventCenterTest, EachTargetGetsItsOwnListWithoutTheNulls) {
  int lists = 0;
  const EventNotifyCallback check = [&](EventListArgs& arguments) {
    ++lists;
    EXPECT_EQ(arguments.Length(), 2);
    EXPECT_EQ(arguments[0], Value(1));
    EXPECT_EQ(arguments[1], Value("text"));
    EXPECT_TRUE(arguments[2].IsNull());
    EXPECT_THROW(arguments[-1], OutOfRangeError);
    // The pushed entry stays in this target's own list: the other target still finds a length of
    // 2.
    arguments.Push("mine");
  };
  center.listen("GO", check, first);
  center.listen("GO", check, second);
  // The null is left out, which moves "text" from the third place to index 1. Reading past the end
  // gives null, while a negative index throws.
  center.trigger("GO", 1, nullptr, "text");
  center.trigger("OTHER", 1);
  EXPECT_EQ(lists, 2);
}

TEST_F(EventCenterTest, TargetsComeInOrderOfFirstListeningWithTheirArgumentCallbacksFirst) {
  center.listen("OTHER", [] {}, second);
  Listen(first, 'a');
  Listen(second, 'b');
  Listen(first, 'a');
  center.listen("GO", [&](EventListArgs&) { heard += 'A'; }, first);
  // Listening to "OTHER" already gave second its place, so b comes first. Within first, the
  // callback that takes arguments precedes the plain ones although it was added last, and the two
  // equal registrations are both called.
  EXPECT_EQ(Go(), "bAaa");
}

TEST_F(EventCenterTest, AnExceptionEndsOnlyItsOwnTargetsDelivery) {
  Listen(first, 'a', [] { throw Error("broken"); });
  Listen(first, 'x');
  Listen(second, 'b');
  // The letter a is noted before the throw, x belongs to the same target and is lost, and b is
  // still delivered.
  EXPECT_EQ(Go(), "ab");
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("broken")));
}

TEST_F(EventCenterTest, ATriggerSkipsWhoLeavesAndWhoJoinsDuringIt) {
  Listen(first, 'a', [&] {
    center.RemoveObserver(first);
    center.RemoveObserver(second);
    Listen(New<Object>(), 'n');
  });
  Listen(first, 'x');
  Listen(second, 'b');
  // Removing first also silences its remaining x, and second is gone before its turn. The target
  // added meanwhile has to wait for the next trigger.
  EXPECT_EQ(Go(), "a");
  EXPECT_EQ(Go(), "n");
}

TEST_F(EventCenterTest, ClearingAllDoesNotStopATriggerUnderWay) {
  Listen(first, 'a', [&] { center.ClearAllObserver(); });
  Listen(second, 'b');
  // Unlike RemoveObserver, clearing everything leaves the running delivery to finish, so b is
  // still heard. The next trigger finds nobody.
  EXPECT_EQ(Go(), "ab");
  EXPECT_EQ(Go(), "");
}

TEST_F(EventCenterTest, ListeningToTheNameBeingDeliveredIsReportedAndCountsFromTheNextTrigger) {
  // The flag lives inside the callback, so the second trigger does not add another n.
  Listen(first, 'a', [&, added = false]() mutable {
    if (!std::exchange(added, true)) Listen(first, 'n');
  });
  Listen(first, 'x');
  Listen(second, 'b');
  // Adding to the list being delivered costs first its remaining x in this round, while second is
  // still served. The next round has x and n in order of registration, and the single log line
  // comes from the first round.
  EXPECT_EQ(Go(), "ab");
  EXPECT_EQ(Go(), "axnb");
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(EventCenterTest, ADestroyedComponentStaysATargetUntilItIsRemoved) {
  const auto component = Spawn<Component>();
  Listen(component.Get(), 'c');
  Destroy(component);
  RunFrames();
  EXPECT_EQ(Go(), "c");
  // A target is matched by identity, so a new component of the same type is not taken for the
  // destroyed one.
  EXPECT_FALSE(center.ExistObserver(Spawn<Component>()));
  center.RemoveObserver(component);
  EXPECT_FALSE(center.ExistObserver(component));
}

TEST_F(EventCenterTest, BadArgumentsAreReportedAndRegisterNothing) {
  EngineLogCapture engine_log;
  // All three arguments are bad here, yet one message comes out, about the event name, which is
  // checked first.
  center.listen("", Action(), nullptr);
  center.listen("GO", Action(), first);
  center.listen("GO", [] {}, nullptr);
  center.RemoveObserver(nullptr);
  EXPECT_THAT(engine_log.Messages(), ElementsAre(HasSubstr("eventName"), HasSubstr("callback"), HasSubstr("target"),
                                                 HasSubstr("IgnoreScope")));
  EXPECT_FALSE(center.ExistObserver(first));
}

TEST_F(EventCenterTest, DisplaysTargetsNamesAndCallbackOwners) {
  Listen(first, 'a');
  center.listen("GO", Bind(New<Object>(), [](EventListArgs&) {}), first);
  // The argument callback is listed before the plain one, as in delivery. A bound callback shows
  // its owner's type, and the plain lambda, having no owner, shows empty brackets.
  EXPECT_EQ(EventCenter::DisplayToString(),
            "[RQFrame.EventCenter num:1]\n0) <RQFrame.EventObserver>\nGO = [Engine.Object][]\n\n");
}

TEST(EventManager, RaisesToItsPresentHandlersWithItselfAsSender) {
  const auto manager = Spawn<EventManager>();
  std::vector<std::string> names;
  const EventHandler<EventRaiseEventArgs> handler = [&](Object& sender, const EventRaiseEventArgs& arguments) {
    EXPECT_EQ(&sender, manager.Get());
    names.push_back(arguments.RaisedEvent.EventName + arguments.RaisedEvent.Parameters.at(0).ToString());
  };
  manager->EventRaise += handler;
  manager->Notify({"level", {3}});
  manager->EventRaise -= handler;
  // This event has no parameters, so the removed handler would throw at at(0) if it were still
  // called.
  manager->Notify({"unheard"});
  EXPECT_THAT(names, ElementsAre("level3"));
}

}  // namespace
}  // namespace RQFrame
