#pragma once

#include <memory>
#include <string>

#include "client/GameContext.h"
#include "client/hotfix/HotfixSystem.h"
#include "engine/EngineLog.h"

namespace RQFrame {

class SceneObjectPoolManager;

/// This client's system manager. To the framework's start-up it adds its own services, the top UI and the start-up
/// stage, and it passes the engine's log, focus and pause notices on to the game.
class ClientGameSystem : public HotfixSystem {
 public:
  /// `detail` is an exception's stack trace, or else "LogTypeError", "LogTypeWarning" or "LogTypeLog".
  using LogCallback = Delegate<void(const std::string& message, const std::string& detail)>;

  /// Null when there is no manager, or it is of another kind.
  static ClientGameSystem* Instance() { return dynamic_cast<ClientGameSystem*>(SystemManager::Instance()); }

  /// A place for the game's pools; the framework leaves it alone.
  std::shared_ptr<SceneObjectPoolManager> poolManager;
  Handle<GameContext> gameContext;

  Delegate<void(bool hasFocus)> OnApplicationFocusCallback;
  Delegate<void(bool pauseStatus)> OnApplicationPauseCallback;

  ClientGameSystem();

  /// `callBack` gets the messages of the engine's log, on the thread that logs them. Null removes it.
  void SetExceptionCallbackLog(LogCallback callBack);

  /// Shows an exception to a tester. It is for the game to call: the framework never does.
  void ShowErrorDialog(const std::string& condition, const std::string& stackTrace);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

  Steps InitSystem() override;
  Steps Initialize() override;
  bool EnableShaderManager() const override { return true; }

 private:
  /// What other threads may touch, apart from the component.
  class LogHook;

  Steps InitGameContext();
  void OnApplicationFocus(bool has_focus);
  void OnApplicationPause(bool is_paused);
  static void HandleSchedulerException(const std::exception& error);

  std::shared_ptr<LogHook> log_hook_;
};

}  // namespace RQFrame
