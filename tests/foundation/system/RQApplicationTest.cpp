/*
 * Checks what creating the application sets up for the whole process, and the ways in which it can
 * end. Quit runs the exit callbacks first and then either the installed handler or the engine's
 * own quit request. The engine's quitting notice runs the callbacks too, so the tests look at
 * which path runs what is still on the list.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/app/Application.h"
#include "foundation/system/RQApplication.h"
#include "platform/http/Network.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(RQApplication, CreationFixesTheProcessWideFacts) {
  // Time passed before the creation is hidden at first, when the clock reads 0, but counts
  // afterwards: 2.5 + 4 * 0.25 = 3.5.
  Time::Spend(2.5);
  Network::SetConnectionLimit(2);
  EXPECT_EQ(RQApplication::realtimeSinceStartup(), 0);
  EXPECT_FALSE(RQApplication::IsMainThread());

  LogCapture log;
  TestSystem system;
  RunFrames(4, 0.25);
  EXPECT_TRUE(RQApplication::IsMainThread());
  // The worker proves that it is told apart from the main thread, and that time and frame count
  // can be read from outside that thread.
  std::jthread([] {
    EXPECT_FALSE(RQApplication::IsMainThread());
    EXPECT_NEAR(RQApplication::realtimeSinceStartup(), 3.5, 0.002);
    EXPECT_EQ(RQApplication::frameCount, 4);
  }).join();
  EXPECT_EQ(FrameLoop::TargetFrameRate(), 30);
  EXPECT_EQ(Network::ConnectionLimit(), 20);
  EXPECT_EQ(EngineLog::StackTraceOf(LogKind::Error), StackTrace::ScriptOnly);
  EXPECT_TRUE(log.Contains("[RQApplication] Start Screen=(width:720,height:1280)  safeArea=(x:0.00"));
}

class QuitTest : public testing::Test {
 protected:
  QuitTest() {
    RQApplication::OnApplicationExitCB() += [this] { calls.push_back("exit"); };
  }

  // Records the exit code as well, which shows that Quit passes it on.
  void InstallHandler() {
    RQApplication::QuitHandle = [this](int32_t code) { calls.push_back("handler " + std::to_string(code)); };
  }

  TestSystem system;
  std::vector<std::string> calls;
};

// A callback is used up by running, so the engine's notice after Quit does not repeat "exit".
TEST_F(QuitTest, RunsTheCallbacksOnceAndAsksTheEngine) {
  LogCapture log;
  RQApplication::Quit(3);
  EXPECT_TRUE(RQApplication::Exit && Application::IsQuitRequested());
  Application::NotifyQuitting();
  EXPECT_THAT(calls, ElementsAre("exit"));
  EXPECT_TRUE(log.Contains("[RQApplication] ForceExit:3"));
}

TEST_F(QuitTest, AHandlerTakesTheEnginesPlace) {
  InstallHandler();
  RQApplication::Quit(3);
  EXPECT_THAT(calls, ElementsAre("exit", "handler 3"));
  EXPECT_FALSE(Application::IsQuitRequested());
}

// Quit stops at the throwing callback and never gets to the handler. That callback and the one
// before it are already off the list, so the engine's notice runs only "late".
TEST_F(QuitTest, TheEnginesNoticeRunsWhatAFailedQuitLeftButNotTheHandler) {
  InstallHandler();
  RQApplication::OnApplicationExitCB() += [] { throw Error("broken"); };
  RQApplication::OnApplicationExitCB() += [this] { calls.push_back("late"); };
  EXPECT_THROW(RQApplication::Quit(), Error);
  Application::NotifyQuitting();
  EXPECT_THAT(calls, ElementsAre("exit", "late"));
}

// Code that relies on the callbacks must go through Quit or the engine's notice: destroying the
// root sets Exit but runs none of them.
TEST_F(QuitTest, TheRootOutlivesSceneLoadsAndItsDestructionOnlySetsTheFlag) {
  Scene::Open("next", SceneMode::Replace);
  EXPECT_FALSE(RQApplication::Exit);
  DestroyNow(system.Root());
  EXPECT_TRUE(RQApplication::Exit);
  EXPECT_THAT(calls, ElementsAre());
}

}  // namespace
}  // namespace RQFrame
