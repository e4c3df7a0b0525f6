/*
 * Checks the proxy's event queue and its generic channel to the native side. A dispatched result
 * is matched with the callback registered under its name at that moment and then queued, and
 * Update runs the queue on the calling thread. Other tests follow errors from Java, what is
 * logged, and how the system manager drives the same queue through frames. Most tests call Update
 * through the fixture's HeardInUpdate, which also empties the list of notes, so each check sees
 * only what is new.
 */
#include <thread>

#include "base/text/NumberText.h"
#include "environment/LanguageManager.h"
#include "sdk/ProxyFixture.h"
#include "sdk/ProxySDK.h"
#include "sdk/bridge/SDKiOSAction.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace gd {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunFrames;

using Proxy = ProxyFixture;

TEST_F(Proxy, ANameHasOneCallbackAndAResultWithoutOneIsDropped) {
  // No callback exists yet, so this result is lost and not kept for the registration that follows.
  proxy_.DispatchEvent("NEWS", "early");
  proxy_.AddEvent("NEWS", Noting("first"), "", "");
  proxy_.AddEvent("NEWS", Noting("second"), "", "");
  // A null callback leaves the registered one in place, while the line before replaced the first.
  proxy_.AddEvent("NEWS", nullptr, "", "");
  proxy_.DispatchEvent("NEWS", "a");
  proxy_.DispatchEvent("NEWS", "b");
  // Dispatching only queues; nothing runs until the update.
  EXPECT_THAT(heard_, IsEmpty());
  EXPECT_THAT(HeardInUpdate(), ElementsAre("second=a", "second=b"));
  EXPECT_THAT(HeardInUpdate(), IsEmpty());
}

TEST_F(Proxy, RemovalStopsLaterResultsButNotQueuedOnes) {
  const auto dispatch_all = [&] {
    for (const char* name : {"A", "B", "C"}) proxy_.DispatchEvent(name, "");
  };
  const auto b = Noting("B");
  proxy_.listenerEvent("A", Noting("A"));
  proxy_.listenerEvent("B", b);
  proxy_.listenerEvent("C", Noting("C"));

  dispatch_all();
  proxy_.RemoveEvent("A");
  proxy_.RemoveEvent("B", b);
  // Removing with a callback works only when it is the registered one. "B" goes, but "C" stays
  // because b belongs to "B". So the second round queues only "C", and the third queues nothing.
  // The first round was queued before the removals and still runs in full.
  proxy_.RemoveEvent("C", b);
  dispatch_all();
  proxy_.RemoveAllEvents();
  dispatch_all();
  EXPECT_THAT(HeardInUpdate(), ElementsAre("A=", "B=", "C=", "C="));
}

TEST_F(Proxy, WhatIsQueuedDuringAnUpdateWaitsAndATaskCanBeWithdrawn) {
  const Action withdrawn = [&] { heard_.push_back("withdrawn"); };
  proxy_.listenerEvent("NEWS", Noting("news"));
  // This task runs in the first update and dispatches there, so its result waits for the second.
  // An update that ran new entries at once might never end if they kept adding more.
  proxy_.AddTaskInMainThread([&] { proxy_.DispatchEvent("NEWS", "late"); });
  proxy_.AddTaskInMainThread(withdrawn);
  proxy_.RemoveTaskInMainThread(withdrawn);
  EXPECT_THAT(HeardInUpdate(), IsEmpty());
  EXPECT_THAT(HeardInUpdate(), ElementsAre("news=late"));
}

TEST_F(Proxy, ResultsFromManyThreadsRunOnceInOrderOnTheMainThreadWhateverThrows) {
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  const Testing::LogCapture log;
  const auto main_thread = std::this_thread::get_id();
  std::array<int, kThreads> next = {};
  int ran = 0;
  const auto callback = [&](const std::string& result) {
    // The number holds both the thread and its position: 1037 is thread 2, index 37, since 1037 /
    // 500 is 2 and 1037 % 500 is 37. Order is required within a thread, not between threads.
    const int number = Parse<int>(result);
    EXPECT_EQ(std::this_thread::get_id(), main_thread);
    EXPECT_EQ(number % kEach, next[number / kEach]++);
    ++ran;
    // Counted before it throws, so a faulty result counts as run. It must not take the rest of the
    // queue with it.
    if (number % 100 == 0) throw InvalidOperationError("a faulty callback");
  };
  proxy_.listenerEvent("NEWS", callback);

  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int index = 0; index < kEach; ++index) proxy_.DispatchEvent("NEWS", NumberText(thread * kEach + index));
    });
  }
  ASSERT_TRUE(Testing::RunUntil([&] {
    // Registering again on every pass replaces the callback while the threads are still
    // dispatching, and no result may be lost by that.
    proxy_.listenerEvent("NEWS", callback);
    proxy_.Update();
    // A result that ran twice would also end the wait, and the exact comparison below would then
    // show it.
    return ran >= kThreads * kEach;
  }));
  // Joins the threads; the update after it would run anything still left in the queue.
  threads.clear();
  proxy_.Update();
  EXPECT_EQ(ran, kThreads * kEach);
  // Of the numbers 0 to 1999, 20 divide by 100, and each of them is logged once.
  EXPECT_EQ(log.Count("a faulty callback"), kThreads * kEach / 100);
}

TEST_F(Proxy, TheGenericChannelInstallsItsWayBackOnce) {
  java_.Answer("BaseJavaWrapper.GetInt", 7);
  java_.Answer("BaseJavaWrapper.GetBoolean", true);
  java_.Answer("BaseJavaWrapper.GetString", nullptr);
  proxy_.OnPrivacyPolicyConfirm("Release");
  proxy_.AddEventExt("RANK", Noting("rank"), "{}");
  EXPECT_EQ(proxy_.GetInt("k", "p"), 7);
  EXPECT_TRUE(proxy_.GetBoolean("k", "p"));
  EXPECT_EQ(proxy_.GetString("k", "p"), "");
  // The object is fetched and the way back installed before the first request, and the six later
  // calls reuse both. The null from GetString became an empty text.
  EXPECT_THAT(java_.TakeCalls(),
              ElementsAre("BaseJavaWrapper.getInstance()", "BaseJavaWrapper.setJavaToClientBridge(BaseJavaJni)",
                          "BaseJavaWrapper.onPrivacyPolicyConfirm('Release')",
                          "BaseJavaWrapper.EngineSendMessage('RANK', '{}')", "BaseJavaWrapper.GetInt('k', 'p')",
                          "BaseJavaWrapper.GetBoolean('k', 'p')", "BaseJavaWrapper.GetString('k', 'p')"));

  proxy_.listenerEvent("", Noting("nameless"));
  java_.Report("BaseJavaWrapper", "JavaSendEngineMessage", {"RANK", "3"});
  java_.Report("BaseJavaWrapper", "JavaSendEngineMessage", {"RANK", nullptr});
  // A null name drops the result, while a null text arrives as an empty one. The five reports
  // therefore give three notes, with those from Java and from iOS in one queue.
  java_.Report("BaseJavaWrapper", "JavaSendEngineMessage", {nullptr, "3"});
  gk::SDKiOSProxy::ocSendToEngineMessage("RANK", "4");
  gk::SDKiOSProxy::ocSendToEngineMessage(nullptr, "4");
  EXPECT_THAT(HeardInUpdate(), ElementsAre("rank=3", "rank=", "rank=4"));
}

TEST_F(Proxy, WithoutAChannelOnlyAddEventRegisters) {
  // Used twice: for a platform that has no channel, and for Android when the wrapper object cannot
  // be had.
  const auto expect_defaults = [&] {
    EXPECT_EQ(proxy_.GetInt("k", ""), -1);
    EXPECT_FALSE(proxy_.GetBoolean("k", ""));
    EXPECT_EQ(proxy_.GetString("k", ""), "");
  };
  Application::SetPlatform(RuntimePlatform::Editor);
  proxy_.AddEvent("A", Noting("A"), "", "");
  // Outside the phones this call and listenerEvent register nothing, so of the three results only
  // "A" finds a callback.
  proxy_.AddEventExt("B", Noting("B"), "");
  proxy_.listenerEvent("C", Noting("C"));
  for (const char* name : {"A", "B", "C"}) proxy_.DispatchEvent(name, "");
  EXPECT_THAT(HeardInUpdate(), ElementsAre("A="));
  expect_defaults();

  Application::SetPlatform(RuntimePlatform::Android);
  java_.Answer("BaseJavaWrapper.getInstance", nullptr);
  expect_defaults();
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Proxy, LogsEveryActionButNotThePushTokenAndNothingOutsideDebug) {
  proxy_.AddEvent("UNKNOWN", nullptr, "s", "j");
  proxy_.AddEvent("ADJUST_SET_PUSH_NOTIFICATION", nullptr, "secret", "j");
  // The token is masked in the log only; the Java call below gets it in full. The unknown name is
  // logged too, but leads to no call.
  EXPECT_THAT(Logged(),
              ElementsAre("actionName:UNKNOWN,str:s,json:j", "actionName:ADJUST_SET_PUSH_NOTIFICATION,str:***,json:j"));
  EXPECT_THAT(Requests(), ElementsAre("AdjustBridge.setPushNotification('secret', Activity)"));

  ProxySDK::isDebug = false;
  proxy_.AddEvent("UNKNOWN", nullptr, "s", "j");
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(Proxy, JavaErrorsReachTheCallerAndTheNextCallWorks) {
  const Testing::LogCapture log;
  java_.Break("AIHelpBridge");
  EXPECT_THROW(proxy_.AddEvent("AIHELP_LOGOUT", nullptr, "", ""), JavaError);
  java_.Restore("AIHelpBridge");
  // The failure is not remembered: once the bridge is back, the same action reaches it.
  proxy_.AddEvent("AIHELP_LOGOUT", nullptr, "", "");
  EXPECT_THAT(Requests(), ElementsAre("AIHelpBridge.logout()"));

  const auto languages = RQFrame::LanguageManager::Instance();
  java_.Break("UtilsFunction.getSystemLanguage");
  EXPECT_THROW(proxy_.getParam("LANGUAGE", ""), JavaError);
  // The language manager catches the error that the proxy passes on, logs it with the name of the
  // query and returns an empty text. It does not keep that text, as the last check shows.
  EXPECT_EQ(languages->GetSystemLanguage(), "");
  EXPECT_TRUE(log.Contains("gd.ProxySDK.getInstance.getParam LANGUAGE: java.lang.RuntimeException"));

  java_.Restore("UtilsFunction.getSystemLanguage");
  java_.Answer("UtilsFunction.getSystemLanguage", "zh,CN");
  EXPECT_EQ(languages->GetSystemLanguage(), "zh,CN");
}

TEST_F(Proxy, TheSystemManagerRunsResultsAfterItsOwnTasks) {
  const Testing::TestSystem system;
  proxy_.listenerEvent("NEWS", Noting("news"));
  proxy_.DispatchEvent("NEWS", "");
  system->AddTaskInMainThread([&] { heard_.push_back("task"); });
  RunFrames();
  // The result was queued first and still runs second. The notes are read directly, because the
  // frame itself has already run the update.
  EXPECT_THAT(heard_, ElementsAre("task", "news="));
}

TEST_F(Proxy, ARestartIsAskedOfAndroidInTheNextFrame) {
  const Testing::TestSystem system;
  system->RestartApplication();
  // The restart only takes effect in frames: the first asks Android, and after the second the quit
  // is requested.
  EXPECT_THAT(Requests(), IsEmpty());
  RunFrames();
  EXPECT_THAT(Requests(), ElementsAre("UtilsFunction.restartApp(Activity)"));
  EXPECT_THAT(Logged(), Contains("SDKInterfaceAndroid restartApp"));
  RunFrames();
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Proxy, ElsewhereARestartIsAQuit) {
  const Testing::TestSystem system;
  Application::SetPlatform(RuntimePlatform::IOS);
  system->RestartApplication();
  // No frame is run, so the quit must be requested within the call itself.
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace gd
