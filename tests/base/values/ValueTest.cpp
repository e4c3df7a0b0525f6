/*
 * Checks the type-erased Value, with its exact types, text form and contents, and the weak Handle
 * to an engine object. Both must still tell what they referred to after the object has gone. The
 * last test lets a second thread release the object while the first keeps testing the handle.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "base/objects/Delegate.h"
#include "base/reflection/Register.h"
#include "base/values/Value.h"

namespace Engine {
namespace {

enum class Side { None = 0, Left = 1, Top = 2 };
RQ_FLAGS(Side, None, Left, Top);

struct IShiny {
  virtual ~IShiny() = default;
};

class Coin : public EngineObject, public IShiny {};

TEST(Value, KeepsExactTypes) {
  EXPECT_EQ(Value(7).As<int32_t>(), 7);
  EXPECT_THROW(Value(7).As<int64_t>(), InvalidCastError);
  EXPECT_THROW(Value().As<int32_t>(), InvalidCastError);
  EXPECT_NE(Value(7), Value(int64_t{7}));
  EXPECT_EQ(Value("a"), Value(std::string_view("a")));
  // Null reads as an empty optional, though not as a plain int.
  EXPECT_EQ(Value().As<std::optional<std::string>>(), std::nullopt);
  EXPECT_EQ(Value(std::vector{1, 2}), Value(std::vector{1, 2}));
  EXPECT_NE(Value(std::vector{1, 2}), Value(std::vector{1, 3}));
}

TEST(Value, HasATextForm) {
  const std::pair<Value, std::string> cases[] = {
      {nullptr, ""},
      {true, "True"},
      {1.0f, "1"},
      {0.1f, "0.1"},
      {UINT64_MAX, "18446744073709551615"},
      {int8_t{-3}, "-3"},
      {Side::Top, "Top"},
      {Side{3}, "Left, Top"},
      {Side{9}, "9"},
      {New<Object>(), "Engine.Object"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
}

TEST(Value, HoldsMapsAndCallbacks) {
  int calls = 0;
  ValueMap map;
  map["done"] = Value::Of(Action([&] { ++calls; }));
  Value(map).Peek<ValueMap>()->at("done").As<Action>()();
  EXPECT_EQ(calls, 1);
}

TEST(Value, HoldsAHandleWeaklyAndStillKnowsItAfterItHasGone) {
  auto coin = New<Coin>();
  const Handle<IShiny> handle = coin;
  const Value value = handle;
  // A value made from a handle to an interface equals one made from the owning pointer, as both
  // mean the same object.
  EXPECT_EQ(value, Value(coin));
  EXPECT_EQ(value.As<std::shared_ptr<IShiny>>(), coin);

  coin = nullptr;
  // The value still knows the class Coin, although it was made from a Handle<IShiny>.
  EXPECT_TRUE(value.Is<Coin>());
  EXPECT_TRUE(value.As<Handle<Coin>>().IsDestroyed());
  EXPECT_EQ(value.AsObject(), nullptr);
}

TEST(Handle, TellsNullLiveDestroyedAndGoneApart) {
  auto coin = New<Coin>();
  const Handle<Coin> handle = coin;
  EXPECT_TRUE(handle && handle.As<IShiny>());
  EXPECT_TRUE(Handle<Coin>().IsNull() && !Handle<Coin>().IsDestroyed());

  coin->DestroyNow();
  EXPECT_TRUE(!handle && handle.IsDestroyed() && !handle.IsNull());
  // Destroyed but still owned by coin, the object can be reached through the handle; once coin
  // lets go, the same call throws.
  EXPECT_NO_THROW(handle->Name());

  coin = nullptr;
  const auto successor = New<Coin>();  // takes over the record
  // The handle must not mistake the successor for its own object, which is why the ids have to
  // differ.
  EXPECT_FALSE(handle);
  EXPECT_NE(handle.Id(), successor->InstanceId());
  EXPECT_THROW(handle->Name(), NullReferenceError);
}

// An asset may lose its last owner on a worker thread while the main thread tests a handle to it.
TEST(Handle, MayBeTestedWhileAnotherThreadLetsGoOfTheObject) {
  auto coin = New<Coin>();
  const Handle<Coin> handle = coin;
  // Declared before the worker, whose destructor joins, so the flag outlives the thread that reads
  // it.
  std::atomic<bool> go = false;
  // Moving coin into the closure leaves the worker as the last owner.
  std::jthread worker([&go, coin = std::move(coin)]() mutable {
    while (!go) {
    }
    coin = nullptr;
  });
  go = true;
  // Ends once the worker has let go; until then each Peek may meet the release halfway.
  while (handle.Peek()) {
  }
  EXPECT_TRUE(handle.IsDestroyed());
}

}  // namespace
}  // namespace Engine
