/*
 * Covers the registry that maps a service type to one object, and the behaviours that fill it
 * while the system starts. A system manager yields the start of each service in turn, and each
 * service registers itself at the end of its own steps, so a later one can look up those before
 * it. The last test uses that start-up to get a time manager and compares timers on scaled and
 * real time.
 */
#include <gmock/gmock.h>

#include "foundation/events/EventManager.h"
#include "foundation/routines/Routine.h"
#include "foundation/services/Services.h"
#include "foundation/time/CustomTimeManager.h"
#include "foundation/time/Timer.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

// A service that does not implement IEventService, so it can only be filed under that type by
// passing the type as a value.
struct Wallet : Object, IService {};

TEST(Services, TheFirstRegistrationStaysEvenWhenItIsDestroyed) {
  EXPECT_EQ(Services::GetService<IEventService>(), nullptr);
  const auto first = Spawn<EventManager>();
  // The interface pointer is taken while the object is alive, so that the registry's answer can be
  // compared with it after the destruction. The registry neither drops nor replaces the entry, and
  // it finds it only under the type used to add it, not under EventManager.
  IEventService* service = first.Get();
  Services::AddService<IEventService>(first);
  EXPECT_THROW(Services::AddService<IEventService>(Spawn<EventManager>()), ArgumentError);

  Destroy(first->GetSceneObject());
  RunFrames();
  EXPECT_EQ(Services::GetService<IEventService>(), service);
  EXPECT_EQ(Services::GetService(ClassOf<IEventService>()), service);
  EXPECT_EQ(Services::GetService<EventManager>(), nullptr);
}

// The typed lookup gives null when the stored object is not of the asked type, whereas the lookup
// by value hands out whatever is stored.
TEST(Services, AnObjectOfAnotherClassIsFoundOnlyByTheTypeAsAValue) {
  Services::AddService(ClassOf<IEventService>(), New<Wallet>().get());
  EXPECT_EQ(Services::GetService<IEventService>(), nullptr);
  EXPECT_TRUE(Cast<Wallet>(Services::GetService(ClassOf<IEventService>())));
}

TEST(ServiceBehaviour, RegistersWithinTheFirstStep) {
  // No frame is run here, so the service must be registered by the time Run returns.
  Routine::StartRoutine(Spawn<EventManager>()->Initialize())->Run();
  EXPECT_NE(Services::GetService<IEventService>(), nullptr);
}

/// Takes three frames to start, and notes which of its neighbours it could find.
class SlowService : public ServiceBehaviour, public IService {
 public:
  std::vector<bool> Found;

  Steps BindService() override {
    co_yield Routine::WaitForNumberOfFrames(3);
    // The lookup happens after the wait and before its own registration, so it shows which
    // neighbours were ready at that moment.
    Found = {Services::GetService<IEventService>() != nullptr, Services::GetService<CustomTimeManager>() != nullptr};
    Services::AddService<SlowService>(this);
  }
};

class ThreeServiceSystem : public BareSystemManager {
 protected:
  Steps InitSystem() override {
    co_yield Initialize();
    // Set only after every service has started; the test below waits for this flag before it uses
    // any of them.
    Initialized = true;
  }

  Steps Initialize() override {
    // Each co_yield waits for the nested steps to end before the next component is even added. The
    // three frames of SlowService thus hold back CustomTimeManager, which gives Found the values
    // true and false.
    co_yield GetSceneObject()->AddComponent<EventManager>()->Initialize();
    co_yield GetSceneObject()->AddComponent<SlowService>()->Initialize();
    co_yield GetSceneObject()->AddComponent<CustomTimeManager>()->Initialize();
  }
};

struct ThreeServiceApplication : RQApplication {
  Handle<SystemManager> CreateSystemManager() override { return GetSceneObject()->AddComponent<ThreeServiceSystem>(); }
};

TEST(Services, StartInOrderAndThenAPauseStopsOnlyWhatRunsOnScaledTime) {
  const auto root = Spawn<ThreeServiceApplication>()->GetSceneObject();
  ASSERT_TRUE(RunUntil([] { return SystemManager::Instance() && SystemManager::Instance()->Initialized; }));
  EXPECT_THAT(Services::GetService<SlowService>()->Found, ElementsAre(true, false));
  RunFrames(2);

  std::vector<std::string> fired;
  auto* time = Services::GetService<CustomTimeManager>();
  // The pause comes before the timers start. In two seconds only the timer on real time can fire,
  // after one second; the delay and the other timer see no scaled time pass. Once play resumes
  // they fire by length, 0.25 before 0.5, not in the order they were started.
  time->Pause();
  SystemManager::Instance()->StartDelayAction(0, 0.5f, [&] { fired.push_back("wait"); });
  Timer::StartTimer(root, [&](Object&, const RQEventArgs&) { fired.push_back("scaled"); }, 0.25f);
  Timer::StartTimer(root, [&](Object&, const RQEventArgs&) { fired.push_back("real"); }, 1.0f, false, true);
  RunSeconds(2);
  EXPECT_THAT(fired, ElementsAre("real"));

  time->Play(0.5f, 1.0f);
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_THAT(fired, ElementsAre("real", "scaled", "wait"));
}

}  // namespace
}  // namespace RQFrame
