/*
 * Drives the system manager frame by frame through its action queue, delays, keys, memory notices,
 * clocks and screen resolution. Most effects are seen as letters: an action made by Note adds its
 * letter, and NotedIn runs some frames and takes out what was added. The log shows that a throwing
 * action was reported and did not stop the others. Time, screen and key input are set by the
 * tests, so each check knows the frame in which something is due.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "base/time/WallClock.h"
#include "engine/app/Application.h"
#include "engine/bundles/UnusedAssets.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/input/InputSource.h"
#include "foundation/system/SystemManager.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::Each;

class SystemManagerTest : public testing::Test {
 protected:
  Action Note(char letter) {
    return [this, letter] { noted += letter; };
  }

  // The text is emptied on every call, so each check sees only its own frames. With 0 frames it
  // shows what already ran inside the call under test.
  std::string NotedIn(int frames) {
    RunFrames(frames);
    return std::exchange(noted, "");
  }

  TestSystem system;
  LogCapture log;
  std::string noted;
};

// The queue is t, the throwing action, t, c. The first t has run when the second action removes
// one, so the later t goes and the frame gives "tc". The n added meanwhile waits for the next
// frame and runs once, and c runs in spite of the exception. The null action is ignored.
TEST_F(SystemManagerTest, WhatAnActionAddsWaitsAFrameAndWhatItRemovesNeverRuns) {
  const Action twice = Note('t');
  system->AddTaskInMainThread(twice);
  system->AddTaskInMainThread(nullptr);
  system->AddTaskInMainThread([&] {
    system->RemoveTaskInMainThread(twice);
    system->AddTaskInMainThread(Note('n'));
    throw Error("broken");
  });
  system->TaskInMainThread += twice;
  system->TaskInMainThread += Note('c');

  EXPECT_EQ(NotedIn(0), "");
  EXPECT_EQ(NotedIn(1), "tc");
  EXPECT_EQ(NotedIn(2), "n");
  EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(SystemManagerTest, ActionsFromManyThreadsRunOnceOnTheMainOneInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kActionsEach = 2000;
  // Given its full size up front, so the references held by the threads stay valid. It is declared
  // before the threads, which are therefore joined before it goes away.
  std::vector<std::vector<int>> ran(kThreads);
  int total = 0;

  std::vector<std::jthread> threads;
  for (std::vector<int>& own : ran) {
    threads.emplace_back([&] {
      for (int number = 0; number < kActionsEach; ++number) {
        SystemManager::Instance()->AddTaskInMainThread([&, number] {
          if (RQApplication::IsMainThread()) own.push_back(number);
          // Counted without a lock, as the actions all run on the main thread, and counted before
          // the throw so that the total still reaches 8000.
          ++total;
          if (number % 500 == 0) throw Error("broken");
        });
      }
    });
  }
  ASSERT_TRUE(RunUntil([&] { return total >= kThreads * kActionsEach; }));
  // Extra frames would show an action that runs twice.
  RunFrames();

  std::vector<int> in_order(kActionsEach);
  std::iota(in_order.begin(), in_order.end(), 0);
  EXPECT_THAT(ran, Each(in_order));
  // Each thread throws at 0, 500, 1000 and 1500, so four threads make 16 reports.
  EXPECT_EQ(log.Count("broken"), 16);
}

TEST_F(SystemManagerTest, ExpensiveTasksComeOnlyFromTheMainThread) {
  const auto root = system.Root();
  // The refused task must not stay in the queue either: only "m" is noted below.
  std::jthread([&] { EXPECT_THROW(system->PostExpensiveTask(root, "w", Note('w')), InvalidOperationError); }).join();
  system->PostExpensiveTask(root, "m", Note('m'));
  EXPECT_EQ(NotedIn(3), "m");
}

// With no frames and no seconds to wait, the action runs inside the call, before any frame. The
// seconds start to count only after the two frames.
TEST_F(SystemManagerTest, ADelayWaitsItsFramesAndThenItsSeconds) {
  system->StartDelayAction(0, 0, Note('a'));
  system->StartDelayAction(0, 0, nullptr);
  system->StartDelayAction(2, 0.25f, Note('b'));
  EXPECT_EQ(NotedIn(0), "a");
  EXPECT_EQ(NotedIn(9), "");
  EXPECT_EQ(NotedIn(1), "b");
}

// Escape has no action at first, so it does not use up the debounce and F2 runs in the same frame.
// A tap 16 frames later is refused and does not restart the wait, as 3 frames more are enough.
// When both keys are ready, Escape goes first and blocks F1. The final 17 frames are just enough,
// where 16 were not.
TEST_F(SystemManagerTest, TheKeysShareOneStrictDebounce) {
  const auto tap_after = [&](int frames, std::initializer_list<KeyCode> keys) {
    // Stops one frame short, so that the press and release fall into the last of the given frames.
    RunFrames(frames - 1);
    for (const KeyCode key : keys) InputSource::PressKey(key);
    for (const KeyCode key : keys) InputSource::ReleaseKey(key);
    return NotedIn(1);
  };
  system->KeyEvent_F1_Action = Note('1');
  system->KeyEvent_F2_Action = Note('2');
  EXPECT_EQ(tap_after(32, {KeyCode::Escape, KeyCode::F2}), "2");
  system->KeyEvent_Esc_Action = Note('e');
  EXPECT_EQ(tap_after(16, {KeyCode::F1}), "");
  EXPECT_EQ(tap_after(3, {KeyCode::F1, KeyCode::Escape}), "e");
  EXPECT_EQ(tap_after(17, {KeyCode::F1}), "1");
}

TEST_F(SystemManagerTest, LowMemoryCallsTheActionThatIsSetInTheNextFrame) {
  system->OnLowMemoryAction = Note('a');
  // The notice only marks the event. The action is looked up in the next frame, so the one set
  // after the notice runs.
  Application::NotifyLowMemory();
  system->OnLowMemoryAction = Note('b');
  EXPECT_EQ(NotedIn(1), "b");
  EXPECT_TRUE(log.Contains("[SystemManager] OnLowMemory"));
}

TEST_F(SystemManagerTest, UnusedAssetsGoSomeFramesAfterAStageIsShown) {
  auto asset = New<DataAsset>();
  const std::weak_ptr watched = asset;
  // The test gives up its own reference here; otherwise the weak pointer could never expire.
  UnusedAssets::Keep(std::move(asset));
  system->StageShownNotify(ClassOf<Component>());
  RunFrames(5);
  EXPECT_FALSE(watched.expired());
  RunFrames(2);
  EXPECT_TRUE(watched.expired());
}

// Before any sync the first question takes the device's time in whole seconds, 1000.75 becoming
// 1000. After the sync only real running time is added, 500.5 + 2 = 502.5, although the time scale
// is 0 and the device's clock jumps by five hours.
TEST_F(SystemManagerTest, TheServerClockSeedsItselfAndThenIgnoresTheDevicesClockAndTheTimeScale) {
  WallClock::Set(DateTime::UnixEpoch().AddSeconds(1000.75));
  EXPECT_LT(system->getLastSyncServerTime(), 0);
  EXPECT_EQ(system->GetCurrentServerTime(), 1000);

  system->SyncServerTime(500.5);
  Time::SetScale(0);
  WallClock::Advance(TimeSpan::FromHours(5));
  RunSeconds(2);
  EXPECT_EQ(system->GetCurrentServerTime(), 502.5);
}

TEST_F(SystemManagerTest, TheClientClockCountsLocalTime) {
  // POSIX counts the offset westwards, so -8 means eight hours ahead of UTC. The new zone takes
  // effect with tzset.
  setenv("TZ", "EAST-8", 1);
  tzset();
  WallClock::Set(DateTime::UnixEpoch().AddSeconds(1.5));
  EXPECT_EQ(SystemManager::GetCurrentClientTime(), 8 * 3600 + 1.5);
  EXPECT_EQ(SystemManager::CurrentTimeMillis(), 8 * 3'600'000 + 1500);
}

TEST_F(SystemManagerTest, TheResolutionIsLoweredWithTheCamerasOffForAFrame) {
  Screen::SetDisplay({.Width = 1080, .Height = 2340});
  const auto camera = Spawn<Camera>();
  const auto disabled = Spawn<Camera>();
  disabled->SetEnabled(false);

  // The height follows the width, 2340 * 720 / 1080 = 1560. Nothing changes inside the call: the
  // next frame switches the cameras off and sets the size, and the one after brings back only the
  // cameras it switched off itself.
  system->SetResolution(720);
  EXPECT_EQ(Screen::Width(), 1080);
  RunFrames();
  EXPECT_EQ(Screen::CurrentResolution(), (Resolution{720, 1560}));
  EXPECT_FALSE(camera->Enabled());
  RunFrames();
  EXPECT_TRUE(camera->Enabled());
  EXPECT_FALSE(disabled->Enabled());
  EXPECT_TRUE(log.Contains("DoSetResolution: 720x1560 currentResolution:1080x2340"));

  system->SetRawResolution();
  RunFrames(2);
  EXPECT_EQ(Screen::Width(), 720);
}

TEST_F(SystemManagerTest, AWidthNearTheRawOneMeansTheRawResolution) {
  Screen::SetDisplay({.Width = 1080, .Height = 2340});
  // 980 is close enough to 1080 to be replaced by the full size, so a caller does not always get
  // the width it asked for.
  system->SetResolution(980);
  RunFrames(2);
  EXPECT_TRUE(log.Contains("DoSetResolution: 1080x2340"));
}

TEST_F(SystemManagerTest, TheProfilerSwitchWorksOnTheOverlayWhenThereIsOne) {
  // The first call finds no overlay and must still work. The overlay is looked up by its name
  // below the system's transform.
  system->EnableProfiler(true);
  const auto overlay = SceneObject::Create("DebugCanvas", system->GetTransform());
  system->EnableProfiler(false);
  EXPECT_FALSE(overlay->ActiveSelf());
}

}  // namespace
}  // namespace RQFrame
