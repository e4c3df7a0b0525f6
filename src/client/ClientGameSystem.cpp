/*
 * Drives the client's start-up as a chain of coroutine steps and relays engine notices to the
 * game. InitSystem yields the base start-up, shows the first stage and then enters the system;
 * Initialize starts services, hooks the log and prepares the top UI. Log messages travel through
 * LogHook, a separate object with its own lock, while focus and pause notices reach the
 * component's optional callbacks. OnDestroyed takes the log and scheduler handlers off again.
 */
#include "client/ClientGameSystem.h"

#include "actions/RQActionBehaviour.h"
#include "assets/service/AssetsReferenceService.h"
#include "base/reflection/Register.h"
#include "client/startup/StartupStage.h"
#include "download/images/DownloadService.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "foundation/config/Build.h"
#include "foundation/log/Log.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/tips/UIOverlay.h"

namespace RQFrame {

class ClientGameSystem::LogHook : public Object {
 public:
  void SetCallback(LogCallback callback) {
    const std::scoped_lock lock(mutex_);
    // The swap leaves the old callback in the parameter, which is destroyed after the lock is
    // released.
    std::swap(callback_, callback);
  }

  void HandleLog(const std::string& message, const std::string& stack_trace, LogKind kind) {
    switch (kind) {
      case LogKind::Exception:
        Log::Error(
            Format("[ClientGameSystem] HandleLog Exception condition={0} \n stackTrace={1}", message, stack_trace));
        return PassOn(message, stack_trace);
      case LogKind::Error:
        return PassOn(message, "LogTypeError");
      case LogKind::Warning:
        return PassOn(message, "LogTypeWarning");
      case LogKind::Info:
        return PassOn(message, "LogTypeLog");
      case LogKind::Assert:
        // Asserts are dropped and never reach the callback.
        return;
    }
  }

 private:
  void PassOn(const std::string& message, const std::string& detail) {
    // The callback is copied under the lock and called outside it. The mutex is not recursive, so
    // a callback that logged or called SetCallback would otherwise deadlock. One that has just
    // been replaced may still run once more on another thread.
    std::unique_lock lock(mutex_);
    const LogCallback callback = callback_;
    lock.unlock();
    if (callback) callback(message, detail);
  }

  std::mutex mutex_;
  LogCallback callback_;
};

RQ_CLASS(ClientGameSystem, HotfixSystem).Field("gameContext", &ClientGameSystem::gameContext).Transient();

ClientGameSystem::ClientGameSystem() : log_hook_(New<LogHook>()) {}

void ClientGameSystem::OnCreated() {
  HotfixSystem::OnCreated();
  Application::FocusChanged() += Bind(this, &ClientGameSystem::OnApplicationFocus);
  Application::PauseChanged() += Bind(this, &ClientGameSystem::OnApplicationPause);
}

void ClientGameSystem::OnDestroyed() {
  // Bind is built afresh from the same object and method that Initialize used, since the listener
  // itself is not kept.
  EngineLog::RemoveListener(Bind(log_hook_, &LogHook::HandleLog));
  RQAction::RQActionBehaviour::GetSchedulerInstance()->OnUnhandledException -= &HandleSchedulerException;
  HotfixSystem::OnDestroyed();
}

Steps ClientGameSystem::InitSystem() {
  co_yield HotfixSystem::InitSystem();
  // FirstSceneName must be set by now; ClientApplication fills it in right after adding the
  // component.
  showStage<StartupStage>(FirstSceneName, true, nullptr);
  co_yield EnterSystem();
}

Steps ClientGameSystem::Initialize() {
  co_yield HotfixSystem::Initialize();
  Log::InfoToFile("[ClientGameSystem] Initialize Build:" + Build::BuildName);
  co_yield StartService<DownloadService>();

  EngineLog::AddListener(Bind(log_hook_, &LogHook::HandleLog));
  Input::SetMultiTouchEnabled(false);
  Services::AddService<AssetsReferenceService>(New<AssetsReferenceService>());
  co_yield InitGameContext();
  RQAction::RQActionBehaviour::GetSchedulerInstance()->OnUnhandledException += &HandleSchedulerException;
}

Steps ClientGameSystem::InitGameContext() {
  Log::InfoToFile("[ClientGameSystem] initGameContext start");
  gameContext = GetComponent<GameContext>();
  const auto top_canvas = gameContext && gameContext->UIList ? gameContext->UIList->GetComponent<Canvas>() : nullptr;
  // A missing GameContext leaves top_canvas null, so the first test also keeps PopList from being
  // read through a null handle.
  if (!top_canvas || !gameContext->PopList) {
    throw InvalidOperationError(
        "The first scene's root needs a GameContext with a PopList, and a canvas on its UIList.");
  }

  const auto overlay = UIOverlay::Instance();
  overlay->SetTopCanvas(top_canvas);
  PopManager->Initialize(gameContext->PopList);
  // Asking for a tip starts the load of its template, which start-up does not wait for.
  if (!overlay->Tips()) co_yield nullptr;
  // Each null yield happens at most once: a template that is still missing afterwards does not
  // hold up the start.
  if (!overlay->SimpleTips()) co_yield nullptr;
}

void ClientGameSystem::SetExceptionCallbackLog(LogCallback callBack) { log_hook_->SetCallback(std::move(callBack)); }

void ClientGameSystem::ShowErrorDialog(const std::string& condition, const std::string& stackTrace) {
  const std::string text =
      "恭喜你发现异常，请把本界面截图给开发\ncondition=" + condition + "\nstackTrace=" + stackTrace;
  DialogUtils::ShowConfirmBigDialog(text, /*mode=*/true, [] {}, /*isSystemDialog=*/true, /*isBlurBg=*/true);
}

void ClientGameSystem::OnApplicationFocus(bool has_focus) {
  Log::InfoToFile(Concat("[ClientGameSystem] OnApplicationFocus hasFocus=", has_focus));
  if (OnApplicationFocusCallback) OnApplicationFocusCallback(has_focus);
}

void ClientGameSystem::OnApplicationPause(bool is_paused) {
  Log::InfoToFile(Concat("[ClientGameSystem] OnApplicationPause pauseStatus=", is_paused));
  if (OnApplicationPauseCallback) OnApplicationPauseCallback(is_paused);
}

// Static, so the same function pointer serves to add and to remove it, with no component involved.
void ClientGameSystem::HandleSchedulerException(const std::exception& error) {
  Log::Error(Format("[ClientGameSystem] HandleSchedulerException condition={0} \n stackTrace={1}", Describe(error),
                    StackTraceOf(error)));
}

}  // namespace RQFrame
