/*
 * Pins down when delegates are equal, null, silent or still callable, and how a multicast treats
 * changes during a call. Bind ties a member function or closure to a target, and the target
 * decides the lifetime: a plain object is kept alive unless BindWeak is used, while an engine
 * object is not, and calls on a destroyed one do nothing.
 */
#include <gmock/gmock.h>

#include "base/objects/Delegate.h"

namespace Engine {
namespace {

// The base is a parameter so that the same arithmetic can run on a plain object and on an engine
// object.
template <class Base>
class Counter : public Base {
 public:
  int Add(int amount) { return Total += amount; }
  int Subtract(int amount) { return Total -= amount; }

  int Total = 0;
};

using Adder = Delegate<int(int)>;
using PlainCounter = Counter<Object>;
using EngineCounter = Counter<EngineObject>;

int Twice(int number) { return 2 * number; }

TEST(Delegate, IsEqualByTargetAndMemberAndAClosureOnlyToItsCopies) {
  const auto first = New<PlainCounter>();
  const auto second = New<PlainCounter>();
  const Adder add = Bind(first, &PlainCounter::Add);
  // A raw pointer and a shared one to the same object give equal delegates.
  EXPECT_EQ(add, Adder(Bind(first.get(), &PlainCounter::Add)));
  EXPECT_NE(add, Adder(Bind(first, &PlainCounter::Subtract)));
  EXPECT_NE(add, Adder(Bind(second, &PlainCounter::Add)));
  EXPECT_EQ(Adder(&Twice), Adder(&Twice));

  const auto lambda = [](int number) { return number; };
  const Adder closure = lambda;
  EXPECT_EQ(closure, Adder(closure));
  // Wrapping the lambda a second time makes a separate closure, unequal though the code is the
  // same.
  EXPECT_NE(closure, Adder(lambda));
}

TEST(Delegate, NullThingsMakeANullDelegateThatThrowsWhenCalled) {
  EXPECT_FALSE(Adder(std::function<int(int)>()));
  EXPECT_FALSE(Adder(static_cast<int (*)(int)>(nullptr)));
  // Tests two things at once: were Adder(nullptr) not null, the non-null branch would be taken and
  // the expectation would fail.
  EXPECT_FALSE(Action(Adder(nullptr) ? Action([] {}) : Action(Multicast<void()>())));
  EXPECT_THROW(Adder()(1), NullReferenceError);
}

TEST(Delegate, HoldsAPlainTargetStronglyUnlessBoundWeakly) {
  auto counter = New<PlainCounter>();
  Adder strong = Bind(counter, &PlainCounter::Add);
  const Adder weak = BindWeak(counter, &PlainCounter::Add);
  counter = nullptr;
  // The strong delegate now keeps the counter alive, so the total goes to 2 and then, through the
  // weak one, to 5. Once the strong one is cleared, the weak call returns a plain 0.
  EXPECT_EQ(strong(2), 2);
  EXPECT_EQ(weak(3), 5);

  strong = nullptr;
  EXPECT_EQ(weak(3), 0);
  EXPECT_EQ(weak.TargetClass(), &ClassOf<PlainCounter>());
}

TEST(Delegate, FallsSilentWhenItsEngineTargetIsDestroyed) {
  const auto counter = New<EngineCounter>();
  const Action bump = Bind(counter, [raw = counter.get()] { raw->Add(1); });
  bump();
  counter->DestroyNow();
  bump();
  EXPECT_EQ(counter->Total, 1);
  // A count of 1 shows that the delegate holds no share in the engine object.
  EXPECT_EQ(counter.use_count(), 1);
}

// The binding tests its target again after pinning it, which is also what keeps a worker thread's call safe from the
// target going between the delegate's test and the call.
TEST(Delegate, ABindingCalledAsItIsFallsSilentToo) {
  auto plain = New<PlainCounter>();
  auto add = BindWeak(plain, &PlainCounter::Add);
  plain = nullptr;
  EXPECT_EQ(add(1), 0);

  const auto counter = New<EngineCounter>();
  auto bump = Bind(counter, [raw = counter.get()] { return raw->Add(1); });
  counter->DestroyNow();
  EXPECT_EQ(bump(), 0);
  EXPECT_EQ(counter->Total, 0);
}

TEST(Delegate, MayOverwriteItselfWhileItRuns) {
  Delegate<std::string()> callback;
  // The closure clears the delegate that holds it and then reads its own capture, so the call must
  // keep the closure alive to the end. 64 characters exceed the usual small-string buffer, which
  // puts the text on the heap.
  callback = [&callback, text = std::string(64, 'x')] {
    callback = nullptr;
    return text;
  };
  EXPECT_EQ(callback().size(), 64u);
}

TEST(Multicast, CallsTheListAsItWasAndRemovesTheLatestAddition) {
  std::string calls;
  Multicast<void()> event;
  const Action b = [&] { calls += 'b'; };
  const Action c = [&] { calls += 'c'; };
  event += b;
  event += [&] {
    calls += 'a';
    event -= b;
  };
  event += c;
  event += b;
  // The list is b, a, c, b. During the call a removes the last b, but the running call keeps the
  // old list and gives "bacb". The second call runs b, a, c, and there a removes the remaining b,
  // again without effect on the call under way.
  event();
  EXPECT_EQ(std::exchange(calls, ""), "bacb");
  event();
  EXPECT_EQ(calls, "bac");
}

}  // namespace
}  // namespace Engine
