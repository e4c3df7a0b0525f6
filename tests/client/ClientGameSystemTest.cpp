/*
 * Runs the client against a test server and checks its start-up order, logging, error dialog,
 * reload and delayed unload. The fixture's tests launch the installed client or spawn a system of
 * their own, step frames by hand and wait for a condition with RunUntil. Much of what happens
 * inside is seen through log lines, which log_ captures, so the wording and number of those lines
 * are part of what is tested.
 */
#include <gmock/gmock.h>

#include "actions/Actions.h"
#include "actions/RQActionBehaviour.h"
#include "assets/service/AssetsReferenceService.h"
#include "base/reflection/Type.h"
#include "base/text/Format.h"
#include "client/ClientGameSystem.h"
#include "client/hotfix/HotUpdateAotList.h"
#include "download/images/DownloadService.h"
#include "engine/app/Application.h"
#include "engine/bundles/Bundle.h"
#include "engine/input/Input.h"
#include "engine/ui/text/Text.h"
#include "platform/modules/ModuleRuntime.h"
#include "support/LogCapture.h"
#include "support/game/InstalledClient.h"
#include "ui/popups/PopManager.h"
#include "ui/tips/UIOverlay.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// Logged on entry into the hot-update code; counting it shows how often the entry ran.
constexpr char kEntered[] = "[HotfixMain] Startup";

// Gives the class names in the order in which the components come back, so the tests can compare
// the sequence as well as the set.
std::vector<std::string> ServicesOn(const ClientGameSystem* system) {
  std::vector<std::string> names;
  for (const auto& service : system->GetComponents<ServiceBehaviour>()) names.push_back(service->GetClass().Name());
  return names;
}

class Client : public testing::Test {
 protected:
  // Launches and then runs until the stage Home is reached, for the tests that need a finished
  // start.
  void StartGame() {
    client_.Launch();
    ASSERT_TRUE(client_.Reaches("Home"));
  }

  InstalledClient client_;
  LogCapture log_;
};

TEST_F(Client, EachServiceWaitsForTheOneBeforeAndTheStageForTheBundleCache) {
  Reply answer = client_.SoundReply("/api_xgateway");
  // Holding the gateway's reply stalls the start at a known point. The five frames that follow
  // show that no later service is added while the first one waits.
  answer.Held = true;
  client_.Server.Serve("/api_xgateway", answer);
  BundleCache::SetReady(false);
  client_.Launch();
  ASSERT_TRUE(RunUntil([&] { return client_.Server.Waiting() == 1; }, 0.0));
  RunFrames(5);
  EXPECT_THAT(ServicesOn(client_.operator->()), ElementsAre("AssetService"));

  client_.Server.Release();
  ASSERT_TRUE(RunUntil([] { return Services::GetService<AssetsReferenceService>(); }, 0.0));
  EXPECT_THAT(ServicesOn(client_.operator->()),
              ElementsAre("AssetService", "SceneLoader", "EventManager", "ShaderManager", "RQCameraManager",
                          "CustomTimeManager", "StageRunner", "DownloadService"));
  EXPECT_FALSE(Input::MultiTouchEnabled());
  // The overlay and the pop manager must have taken their roots from the game context by this
  // time.
  EXPECT_EQ(UIOverlay::Instance()->TopCanvas()->GetTransform(), client_->gameContext->UIList);
  EXPECT_EQ(client_->PopManager->PopRoot, client_->gameContext->PopList);

  RunFrames(2 + 3);  // the two tips, and then the wait
  // The services are complete, but the bundle cache was declared not ready above, so neither
  // initialization nor the first stage may go ahead.
  EXPECT_FALSE(client_->Initialized);
  EXPECT_FALSE(log_.Contains("showStage"));
  BundleCache::SetReady(true);
  RunFrames();
  EXPECT_TRUE(client_->Initialized);
  // The wait is written without its leading zero.
  EXPECT_TRUE(log_.Contains("Caching ready Initialized=true wait:.125"));
  EXPECT_TRUE(log_.Contains("sceneName:login needLoadScene:True"));
}

TEST_F(Client, AManagerMayDoWithoutTheShaderService) {
  // Overriding this one switch should leave out the shader service and keep the order of the
  // others.
  struct WithoutShaders : ClientGameSystem {
    bool EnableShaderManager() const override { return false; }
  };
  // Spawned alone, without a game context, so the services come up but initialization can't
  // finish; the last lines check for that complaint and for the flag.
  const auto system = Spawn<WithoutShaders>();
  const EngineLogCapture engine_log;
  ASSERT_TRUE(RunUntil([&] { return log_.Contains("initGameContext start"); }));
  EXPECT_THAT(ServicesOn(system.Get()), ElementsAre("AssetService", "SceneLoader", "EventManager", "RQCameraManager",
                                                    "CustomTimeManager", "StageRunner", "DownloadService"));
  EXPECT_FALSE(log_.Contains("[SystemManager] ShaderManager"));

  RunFrames(5);
  EXPECT_THAT(engine_log.Messages(), testing::Contains(HasSubstr("needs a GameContext"))) << "which this one lacks";
  EXPECT_FALSE(system->Initialized);
}

TEST_F(Client, TheEngineLogReachesTheGameUntilTheManagerGoes) {
  StartGame();
  std::vector<std::string> heard;
  client_->SetExceptionCallbackLog(
      [&](const auto& message, const auto& detail) { heard.push_back(message + "|" + detail); });

  EngineLog::Error("a");
  // Joining at once puts the message of the other thread before the next line, which fixes the
  // order in heard.
  std::jthread([] { EngineLog::Warning("b"); }).join();
  EngineLog::Info("c");
  // An assertion doesn't reach the callback: the expected list goes from the info line straight to
  // the exception.
  EngineLog::Write(LogKind::Assert, "d");
  // Invoking a class that doesn't exist throws, and Guarded turns the exception into a log entry,
  // the fourth one heard.
  Guarded([] { ModuleRuntime::Invoke(Module::Host(), "Nobody", "Nothing"); });
  EXPECT_THAT(heard,
              ElementsAre("a|LogTypeError", "b|LogTypeWarning", "c|LogTypeLog", HasSubstr("ModuleRuntime::Invoke")));
  EXPECT_EQ(log_.Count("[ClientGameSystem] HandleLog Exception condition=MissingMemberError"), 1);

  // Destroying the system must detach it from both sources. The error after this leaves the count
  // at 4, and the scheduler's exception callback is empty.
  client_->DestroyNow();
  EngineLog::Error("e");
  EXPECT_EQ(heard.size(), 4);
  EXPECT_FALSE(RQAction::RQActionBehaviour::GetSchedulerInstance()->OnUnhandledException);
}

TEST_F(Client, AnExceptionOfAScheduledUpdateBecomesAnErrorLine) {
  // Throws from a scheduled update, which takes the path through the scheduler's handler and not
  // the one through the engine log; hence HandleLog must not appear.
  struct Thrower : RQAction::CCNode {
    void Update(float) override { throw ArgumentError("off the track"); }
  };
  StartGame();
  const auto node = New<Thrower>();
  node->ScheduleUpdate();
  RunFrames();
  EXPECT_TRUE(log_.Contains(
      "[ClientGameSystem] HandleSchedulerException condition=ArgumentError: off the track \n stackTrace="));
  EXPECT_FALSE(log_.Contains("HandleLog"));
}

TEST_F(Client, FocusAndPauseAreLoggedAndPassedOn) {
  client_.Launch();
  // Sent before the callbacks are set, so this loss of focus shows up in the log but not in heard.
  Application::NotifyFocus(false);
  std::vector<std::string> heard;
  client_->OnApplicationFocusCallback = [&](bool focus) { heard.push_back(Concat("focus ", focus)); };
  client_->OnApplicationPauseCallback = [&](bool pause) { heard.push_back(Concat("pause ", pause)); };
  Application::NotifyPause(true);
  Application::NotifyFocus(true);
  EXPECT_THAT(heard, ElementsAre("pause True", "focus True"));
  EXPECT_TRUE(log_.Contains("[ClientGameSystem] OnApplicationFocus hasFocus=False"));
  EXPECT_TRUE(log_.Contains("[ClientGameSystem] OnApplicationPause pauseStatus=True"));
}

TEST_F(Client, TheErrorDialogIsAModalOneOfTheSystem) {
  StartGame();
  client_->ShowErrorDialog("it broke", "here");
  const auto dialog = client_->PopManager->GetTopPopLayout();
  // The layout exists before its content does, so its texts can be searched only after it reports
  // being initialized.
  ASSERT_TRUE(RunUntil([&] { return dialog->IsInited; }));
  EXPECT_TRUE(dialog->mode && dialog->IsBlurBackGround);
  EXPECT_THAT(dialog->template_SceneObject->GetComponentsInChildren<Text>(),
              testing::Contains(testing::ResultOf([](auto text) { return text->GetText(); },
                                                  testing::EndsWith("\ncondition=it broke\nstackTrace=here"))));
}

TEST_F(Client, AMissingMetadataBlockDoesNotStopTheEntry) {
  // Adds a name for which there is no file. The failure is logged once, the seven blocks that
  // exist are still loaded, and the entry runs once as usual.
  HotUpdateAotList::AOTAssemblies.push_back("Absent.dll");
  StartGame();
  EXPECT_EQ(log_.Count("加载AOT Dll失败：Absent.dll"), 1);
  EXPECT_THAT(ModuleRuntime::Metadata(), testing::SizeIs(7));
  EXPECT_THAT(ModuleRuntime::Metadata(), testing::Each(testing::Field(&MetadataBlock::Mode, MetadataMode::SuperSet)));
  EXPECT_EQ(log_.Count(kEntered), 1);
}

TEST_F(Client, ReloadDropsTheDownloadersAndEntersAgainOnceBothFlagsAreSet) {
  StartGame();
  auto* downloads = Services::GetService<DownloadService>();
  // Creates a downloader first; without one, the empty dictionary after Reload would prove
  // nothing.
  downloads->GetDownloader(DownloadCacheInfo::Temp_Cache());
  // Holds back the second entry. Reload alone leaves the count at 1 through five frames, and it
  // rises to 2 in the frame after the flag is set again.
  client_->InitializedExternal = false;
  client_->Reload();
  EXPECT_TRUE(downloads->GetDownloaderDic().empty());

  RunFrames(5);
  EXPECT_EQ(log_.Count("热更代码-DLL运行"), 1);
  client_->InitializedExternal = true;
  RunFrames();
  EXPECT_EQ(log_.Count("热更代码-DLL运行"), 2);
  EXPECT_TRUE(RunUntil([&] { return log_.Count("[Stage]Home is shown") == 2; }));
  EXPECT_EQ(log_.Count(kEntered), 2);
}

TEST_F(Client, AnUnloadBeginsAfterItsDelay) {
  StartGame();
  // Counts the frames until the unload begins, giving up after 20, and then waits for its end so
  // that one unload can't run into the next measurement. Clearing the log first keeps the lines of
  // an earlier unload from being counted.
  const auto frames_until_unload = [&] {
    log_.Clear();
    int frames = 0;
    for (; frames < 20 && !log_.Contains("UnloadUnusedAsset begin"); ++frames) RunFrames();
    EXPECT_TRUE(RunUntil([&] { return log_.Contains("UnloadUnusedAsset end"); }));
    return frames;
  };
  client_->RequestUnloadUnusedAsset(true, 0);
  // The undelayed run gives the baseline, so the checks measure the delay alone: a delay of 3 must
  // cost exactly three frames more.
  const int undelayed = frames_until_unload();
  client_->RequestUnloadUnusedAsset(true, 3);
  EXPECT_EQ(frames_until_unload(), undelayed + 3);
  // Here the delay is handed over by way of reload, and it must arrive unchanged.
  Start(client_->reload(false, 2));
  EXPECT_EQ(frames_until_unload(), undelayed + 2);
}

}  // namespace
}  // namespace RQFrame
