/*
 * Sets up the device, opens the first scene and drives the frame loop, with `KeepGoing` deciding
 * between frames whether to go on. An input script is parsed in the constructor, so a malformed
 * one fails before anything is opened. Quitting, from a signal or the application, is noticed
 * through flags polled there, while a timeout leaves the loop as an exception. A scope guard takes
 * the engine down on both ways out of the loop.
 */
#include "client/program/ClientProgram.h"

#include <csignal>

#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/bundles/SceneLoading.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "foundation/config/Build.h"
#include "foundation/log/Diagnostic.h"
#include "foundation/threads/WorkerThreads.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/modules/SignedImage.h"

namespace RQFrame {
namespace {

// Set by the signal handler and polled by `KeepGoing`; the handler itself does nothing else.
std::atomic<bool> is_interrupted = false;

/// The first signal asks to quit in good order; a second one ends the process as usual.
void QuitOnSignals() {
  struct sigaction action{};
  action.sa_handler = [](int) { is_interrupted = true; };
  // SA_RESETHAND restores the default action for the signal just delivered, which is why its next
  // arrival ends the process. SA_RESTART lets interrupted system calls resume where they can, in
  // place of failing with EINTR.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

}  // namespace

ClientProgram::ClientProgram(ClientOptions options) : options_(std::move(options)) {
  if (options_.Input.empty()) return;
  try {
    // The player keeps a callback that holds `this`, so the program must stay at its address.
    player_.emplace(InputScript::Parse(ReadFileText(options_.Input)),
                    [this](const std::string& name) { TakePicture(name); });
  } catch (const FormatError& error) {
    throw FormatError(Concat(options_.Input.string(), ", ", error.what()));
  }
}

void ClientProgram::Run() {
  {
    PrepareDevice();
    // The guard lives in an inner block so that shutdown is over before the error count is checked
    // below; errors logged while shutting down count too.
    const ScopeExit shut_down([this] { ShutDown(); });
    OpenFirstScene();
    FrameLoop::Run([this] { return KeepGoing(); });
  }
  if (options_.FailOnError && console_.ErrorCount() > 0) {
    throw RunFailedError(Concat("error lines were logged: ", console_.ErrorCount()));
  }
}

void ClientProgram::PrepareDevice() {
  Application::SetPaths(StoragePaths::From(options_.Package, options_.Storage));
  // Has to happen before the game loads its module, whose signature is checked on loading.
  ModuleRuntime::TrustKey(ReadFileText(options_.Package / SignedImage::kPublicKeyFile));
  Screen::SetDisplay({.Width = options_.ScreenSize.Width, .Height = options_.ScreenSize.Height});
  if (options_.FullUpdate) Build::MicroPackageMode = false;
  QuitOnSignals();

  if (!options_.Headless && Window::CanOpen()) {
    window_.emplace(Application::Identity().ProductName);
    console_.Say(AudioMixer::OpenDevice() ? "Starting in a window" : "Starting in a window, without a sound device");
  } else {
    // Without a window, links are only printed. The opener holds `this`, so `ShutDown` removes it.
    Application::SetUrlOpener([this](const std::string& url) { console_.Say("A browser would open " + url); });
    console_.Say(options_.Headless ? "Starting headless" : "Starting headless, as there is no display");
  }
}

void ClientProgram::OpenFirstScene() {
  if (!SceneLoading::Load(SceneLoading::kFirstScene)) {
    throw FileNotFoundError("there is no first scene in " + options_.Package.string());
  }
}

bool ClientProgram::KeepGoing() {
  // News comes before the quit check, so what the last frame reached is still told.
  milestones_.ReportNew();
  // The script waits until a first frame has been counted.
  if (player_ && Time::FrameCount() > 0) player_->Advance();
  if (is_interrupted || Application::IsQuitRequested()) return false;

  if (options_.TimeoutSeconds && console_.Seconds() > *options_.TimeoutSeconds) {
    // Null without a script, and the player may have no current step; the message then leaves out
    // the place.
    const ScriptStep* step = player_ ? player_->CurrentStep() : nullptr;
    Guarded([this] { TakePicture("timeout"); });
    throw RunFailedError(
        Concat("timed out after ", *options_.TimeoutSeconds, " s", step ? ", at " + step->Source : ""));
  }
  return true;
}

void ClientProgram::TakePicture(const std::string& name) {
  if (options_.Shots.empty()) return;
  Drawing::SaveScreenshot(options_.Shots / (name + ".png"));
  // Reached only when saving did not throw, so failed pictures are not counted.
  ++pictures_taken_;
  console_.Say(Concat("Picture ", name, ".png"));
}

// The order matters: the game hears of the quit while the engine still stands, and the worker
// threads are joined before the frame loop goes. The summary comes last, so its error count covers
// the teardown.
void ClientProgram::ShutDown() {
  Application::NotifyQuitting();
  WorkerThreads::StopAndJoinAll();
  FrameLoop::Shutdown();
  AudioMixer::CloseDevice();
  window_.reset();
  Application::SetUrlOpener(nullptr);

  console_.Say(Concat("Stopped after ", Time::FrameCount(), " frames; error lines: ", console_.ErrorCount()));
  if (pictures_taken_ > 0) console_.Say("The pictures are in " + options_.Shots.string());
  if (const auto log = Diagnostic::CurrentFilePath()) console_.Say("To read the log: rqtool log " + *log);
}

}  // namespace RQFrame
