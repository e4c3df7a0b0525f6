#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/scene/RQBehaviour.h"
#include "foundation/threads/ActionQueue.h"

namespace RQFrame {

class SystemManager;

/// The one component that the first scene carries; everything else is made by code that it starts. It lives as long as
/// the process, fixes the process-wide settings, and adds the system manager before its first frame.
class RQApplication : public RQBehaviour {
 public:
  // These facts may be read on any thread. They are all 0 until the root has been created.

  /// The `CurrentThreadId` of the thread that created the root.
  static inline std::atomic<int32_t> ID_MainThread = 0;
  /// When the engine started, in UTC milliseconds since the year 1.
  static inline std::atomic<int64_t> StartupTime = 0;
  /// Set for good once the application quits or the root is destroyed.
  static inline std::atomic<bool> Exit = false;
  /// The engine's frame number, as the system manager last saw it.
  static inline std::atomic<int32_t> frameCount = 0;

  static bool IsMainThread();
  /// Seconds since `StartupTime` by the wall clock, so it jumps when the device's clock is changed.
  static float realtimeSinceStartup();

  /// Each runs once, on the main thread, at the next `Quit` or when the engine quits. Any thread may add one.
  static ActionQueue& OnApplicationExitCB();
  /// When set, `Quit` calls this in place of the engine's quit.
  static inline Delegate<void(int32_t code)> QuitHandle;

  /// Runs the exit callbacks and then quits. What a callback throws passes to the caller.
  static void Quit(int32_t code = 0);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

  /// Adds the application's kind of system manager to the root's own scene object.
  virtual Handle<SystemManager> CreateSystemManager() = 0;

 private:
  static void BeginExit();
  static void OnApplicationQuit();
};

}  // namespace RQFrame
