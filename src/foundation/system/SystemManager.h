#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Screen.h"
#include "foundation/scene/RQBehaviour.h"
#include "foundation/system/TaskQueue.h"
#include "foundation/threads/ActionQueue.h"

namespace RQFrame {

class IStage;
class PopLayout;
class PopManager;

/// The root of the framework at run time. It runs the start-up sequence, and from then on is the main thread's pump:
/// each frame it runs what other threads handed over, the native SDKs' callbacks, three keys and the expensive tasks.
///
/// The application root adds the one manager to its own scene object. Main thread only, unless a member says otherwise.
class SystemManager : public RQBehaviour {
 public:
  /// Null before the manager exists. From then on it is never cleared and never dangles. Any thread.
  static SystemManager* Instance();
  static SystemManager* getInstance() { return Instance(); }

  /// The game's code is entered once both are set: by the manager's own start-up, and by the version check.
  bool Initialized = false;
  bool InitializedExternal = false;

  /// The pop-ups that outlive stages.
  std::shared_ptr<RQFrame::PopManager> PopManager;

  // Work for the main thread.

  /// Runs `task` in the next per-frame update to begin, and never inside this call. What it throws is logged.
  /// Any thread.
  void AddTaskInMainThread(Action task) { TaskInMainThread += std::move(task); }
  /// Withdraws the most recent addition of `task` that has not run yet. Any thread.
  void RemoveTaskInMainThread(const Action& task) { TaskInMainThread -= task; }
  /// The same two as an event.
  ActionQueue TaskInMainThread;

  /// See `TaskQueue`. On another thread this is an `InvalidOperationError`.
  void PostExpensiveTask(Handle<EngineObject> lifecircleObj, std::string taskName, Action taskAction,
                         int32_t priority = TaskQueue::PRIORITY_NORMAL);

  /// Calls `action` after that many frames and then that many scaled seconds; inside this call when both are 0.
  virtual void StartDelayAction(int32_t delayFrame, float delayTime, Action action);

  // Keys. After one of them has acted, none does for `IntervalTimeKeyEvent` real seconds.

  Action KeyEvent_Esc_Action;
  Action KeyEvent_F1_Action;
  Action KeyEvent_F2_Action;
  float IntervalTimeKeyEvent = 0.5f;

  // Stages and dialogs. The shortcuts are defined beside `StageRunner`.

  /// Is given the new stage before that begins to load.
  using AddStageCallback = Delegate<void(Handle<IStage> stage)>;

  /// Asks the stage runner for a stage of that registered class; see `IStageRunner::ShowStage`. Without a runner: an
  /// error line.
  static void showStage(const Type& stageType, std::string sceneName, bool needLoadScene,
                        AddStageCallback addStageCallBack = nullptr);
  template <class T>
  static void showStage(std::string sceneName, bool needLoadScene, AddStageCallback addStageCallBack = nullptr) {
    showStage(ClassOf<T>(), std::move(sceneName), needLoadScene, std::move(addStageCallBack));
  }
  /// An `RQStage` with the screen panel of that address.
  static void showStage(std::string sceneName, bool needLoadScene, std::string screenPanelAssetPath,
                        AddStageCallback addStageCallBack = nullptr);

  /// The stage that is shown or being loaded; null when there is none.
  static Handle<IStage> GetStage();
  static std::optional<std::string> GetStageName();

  /// Shows a panel of class `T` as a pop-up on the manager's `PopManager`.
  template <class T>
  std::shared_ptr<PopLayout> ShowDialog(bool mode) {
    return ShowDialog(ClassOf<T>(), mode);
  }
  /// Defined beside `PopLayout`.
  std::shared_ptr<PopLayout> ShowDialog(const Type& panelClass, bool mode);

  /// Follows each request to show a stage: five frames later, frees what the last one left behind.
  virtual void StageShownNotify(const Type& stageType);

  // Memory.

  /// Runs in the frame after the engine's low-memory notice.
  Action OnLowMemoryAction;
  /// Hands the heap's free memory back to the system.
  virtual void NotifyGC();
  /// Frees the assets that nothing uses; with `ccache`, the cached ones too.
  virtual Steps UnloadUnusedAsset(bool ccache);

  // Clocks, in seconds since 1970 unless the name says otherwise.

  void SyncServerTime(double serverSeconds);
  /// Negative until the server's time has been given or asked for.
  double getLastSyncServerTime() const { return sync_server_seconds_; }
  /// Goes on from the last synchronisation, or from the device's UTC time at the first call, by unscaled time; so a
  /// change of the device's clock does not move it.
  double GetCurrentServerTime();
  /// The device's local time, zone offset included.
  static double CurrentTimeMillis();
  static double GetCurrentClientTime();

  // The screen.

  /// Lowers the resolution to that width over the next two frame ends, keeping the shape. It never raises it, and a
  /// width within 100 pixels of the raw one means the raw resolution.
  void SetResolution(int32_t width);
  void SetRawResolution() { SetResolution(raw_resolution_.Width); }
  /// Records the present resolution as the raw one, the first time only.
  void InitRawResolution();

  /// Asks the native side for a restart; where there is none, quits. Defined beside `ProxySDK`.
  void RestartApplication();
  /// Activates or deactivates the child "DebugCanvas", if there is one.
  void EnableProfiler(bool enable);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnLateFrame() override;
  virtual void OnLowMemory();

  // The start-up, defined in src/client. It has no time-out, and an exception ends it where it stands.

  /// Begun before the manager's first frame: reads the version files, runs `Initialize`, and sets `Initialized` once
  /// the engine's bundle cache is ready.
  virtual Steps InitSystem();
  /// Makes the services, each to the end of its own start-up before the next.
  virtual Steps Initialize();
  virtual bool EnableShaderManager() const { return true; }
  /// Enters the game's code.
  virtual Steps EnterSystem() = 0;

  /// Adds a `ServiceBehaviour` to the manager's object, and gives its start-up to be waited for.
  template <class Service>
  Steps StartService() {
    return GetSceneObject()->AddComponent<Service>()->Initialize();
  }

 private:
  /// Defined beside `ProxySDK`.
  static void RunNativeCallbacks();
  /// Defined beside `PopManager`.
  void CreatePopManager();
  void PollKeys();
  Steps DoSetResolution(int32_t width);
  Resolution LoweredResolution(int32_t width) const;

  TaskQueue expensive_tasks_;
  double sync_server_seconds_ = -1.0;
  double sync_client_seconds_ = 0.0;
  double last_key_time_ = 0.0;
  Resolution raw_resolution_;
};

}  // namespace RQFrame
