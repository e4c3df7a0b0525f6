/*
 * Fixes the process-wide settings when the root is created, has the system manager added when it
 * starts, and runs the exit callbacks when the application ends. Quit and the engine's quitting
 * event both lead to BeginExit, which sets Exit before it drains the callbacks, so a callback
 * already sees the flag.
 */
#include "foundation/system/RQApplication.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "base/time/WallClock.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "foundation/config/Build.h"
#include "foundation/log/Log.h"
#include "foundation/threads/ThreadId.h"
#include "platform/http/Network.h"

namespace RQFrame {
namespace {

constexpr int kTargetFrameRate = 30;
constexpr int kConnectionsPerServer = 20;

struct ExitCallbacks : ActionQueue {};

int64_t UtcMilliseconds() { return WallClock::UtcNow().Ticks() / TimeSpan::TicksPerMillisecond; }

void ChooseStackTraces() {
  const bool is_for_developers = Build::mode == Build::BuildMode::Dev || Build::mode == Build::BuildMode::Test;
  for (const LogKind kind : {LogKind::Info, LogKind::Warning}) {
    EngineLog::SetStackTrace(kind, is_for_developers ? StackTrace::ScriptOnly : StackTrace::None);
  }
  EngineLog::SetStackTrace(LogKind::Error, StackTrace::ScriptOnly);
}

}  // namespace

RQ_CLASS(RQApplication, RQBehaviour);

bool RQApplication::IsMainThread() { return CurrentThreadId() == ID_MainThread; }

float RQApplication::realtimeSinceStartup() {
  const int64_t start = StartupTime;
  // The subtraction is done on 64-bit integers before the cast, because a float could not hold
  // milliseconds since the year 1 precisely enough. A start of 0 means that the root has not been
  // created.
  return start == 0 ? 0.0f : static_cast<float>(UtcMilliseconds() - start) / 1000.0f;
}

ActionQueue& RQApplication::OnApplicationExitCB() { return ProcessWide<ExitCallbacks>(); }

// There is no culture or code page to set: numbers never follow a locale here, and names in archives are UTF-8.
void RQApplication::OnCreated() {
  RQBehaviour::OnCreated();
  // Goes back from the present by the time the engine has already run: 2.5 seconds after the
  // start, 2500 is subtracted.
  StartupTime = UtcMilliseconds() - static_cast<int64_t>(Time::RealNow() * 1000.0);
  ID_MainThread = CurrentThreadId();
  FrameLoop::SetTargetFrameRate(kTargetFrameRate);
  Network::SetConnectionLimit(kConnectionsPerServer);
  ChooseStackTraces();
  Scene::KeepAcrossLoads(GetSceneObject());
  Application::Quitting() += &OnApplicationQuit;
}

void RQApplication::OnStarted() {
  RQBehaviour::OnStarted();
  const Rect safe = Screen::SafeArea();
  Log::InfoToFile(
      Format("[RQApplication] Start Screen=(width:{0},height:{1})", Screen::Width(), Screen::Height()) +
      Format("  safeArea=(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", safe.x, safe.y, safe.width, safe.height));
  CreateSystemManager();
}

void RQApplication::OnDestroyed() {
  Exit = true;
  // Pairs with the subscription in OnCreated. Destruction sets Exit but does not run the exit
  // callbacks.
  Application::Quitting() -= &OnApplicationQuit;
  RQBehaviour::OnDestroyed();
}

void RQApplication::Quit(int32_t code) {
  Log::InfoToFile(Concat("[RQApplication] ForceExit:", code));
  BeginExit();
  if (QuitHandle) {
    QuitHandle(code);
  } else {
    Application::Quit();
  }
}

void RQApplication::OnApplicationQuit() {
  Log::InfoToFile("[RQApplication] OnApplicationQuit");
  // After Quit this is a second pass, which finds only callbacks added since the first drain.
  BeginExit();
}

void RQApplication::BeginExit() {
  Exit = true;
  OnApplicationExitCB().Drain([](const Action& callback) { callback(); });
}

}  // namespace RQFrame
