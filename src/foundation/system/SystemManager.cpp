/*
 * Drives the framework's main-thread work. OnCreated publishes the manager so that other threads
 * can hand tasks over, and OnStarted begins the start-up routine. Each OnFrame then drains those
 * tasks, runs the native callbacks and polls the keys, while OnLateFrame gives the expensive tasks
 * their share of time. Delayed actions, the clean-up after a stage request and resolution changes
 * run as routines, so they can wait for frames without blocking.
 */
#include "foundation/system/SystemManager.h"

#include <malloc.h>

#include <atomic>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "base/time/WallClock.h"
#include "engine/app/Application.h"
#include "engine/bundles/UnusedAssets.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "foundation/log/Log.h"
#include "foundation/objects/RQCallback.h"
#include "foundation/routines/EngineRoutine.h"
#include "foundation/system/RQApplication.h"
#include "foundation/system/ResolutionSwitch.h"

namespace RQFrame {
namespace {

constexpr int32_t kFramesBeforeCleanUp = 5;
/// A saving of this many pixels in width, or fewer, is not worth a blurred picture.
constexpr int32_t kNegligibleWidth = 100;

std::atomic<SystemManager*> instance = nullptr;

/// Workers reach the manager without a handle, so its memory must stay even when it is destroyed.
void Publish(SystemManager* manager) {
  ProcessWide<std::vector<std::shared_ptr<SystemManager>>>().push_back(Shared(manager));
  // Set last, so a thread that sees the pointer sees an object whose ownership is already held
  // above.
  instance = manager;
}

/// Left to itself, the allocator gives the pages of a burst of work back at once, and faults them in again for the next
/// burst. The manager has its own moment for that, `NotifyGC`.
void KeepSparePages() {
  // The shift gives 32 MiB of free heap that may stay unreturned. Half of it, 16 MiB, is the size
  // from which a block gets a mapping of its own.
  constexpr int kSpareBytes = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kSpareBytes);
  mallopt(M_MMAP_THRESHOLD, kSpareBytes / 2);  // the proportion that the allocator keeps when it sets them itself
}

// The action is taken by value, so the routine owns it while it is suspended. With no frames and
// no seconds to wait, nothing is yielded before the action is called.
Steps DelayAction(int32_t frames, float seconds, Action action) {
  if (!action) co_return;
  for (; frames > 0; --frames) co_yield nullptr;
  if (seconds > 0.0f) co_yield WaitForSeconds(seconds);
  action();
}

TimeSpan LocalTimeSince1970() { return WallClock::Now() - DateTime::UnixEpoch(); }

}  // namespace

RQ_CLASS(SystemManager, RQBehaviour)
    .Field("Initialized", &SystemManager::Initialized)
    .Transient()
    .Field("InitializedExternal", &SystemManager::InitializedExternal)
    .Transient()
    .Field("IntervalTimeKeyEvent", &SystemManager::IntervalTimeKeyEvent);

SystemManager* SystemManager::Instance() { return instance; }

void SystemManager::OnCreated() {
  RQBehaviour::OnCreated();
  Initialized = InitializedExternal = false;
  Publish(this);
  KeepSparePages();
  CreatePopManager();
  Application::LowMemory() += Bind(this, &SystemManager::OnLowMemory);
}

void SystemManager::OnStarted() {
  RQBehaviour::OnStarted();
  EngineRoutine::StartRoutine(this, InitSystem());
}

void SystemManager::OnFrame() {
  // Comes first, so that the tasks, callbacks and key actions below read this frame's number.
  RQApplication::frameCount = Time::FrameCount();
  // Each task has its own Try, so one that throws does not keep the others, the native callbacks
  // or the keys from their turn.
  TaskInMainThread.Drain([](const Action& task) { Log::Try(task); });
  RunNativeCallbacks();
  PollKeys();
}

void SystemManager::OnLateFrame() { expensive_tasks_.OnLateFrame(); }

void SystemManager::PollKeys() {
  const auto poll = [this](KeyCode key, const Action& action) {
    if (!action || !Input::GetKeyDown(key)) return;
    // The three keys share one time stamp, taken before the action runs. With an interval of 0.5,
    // if Escape acts at 10.0, F1 at 10.3 is dropped rather than kept for later, and F1 at 10.6
    // acts. A key without an action never starts the interval.
    const double now = Time::RealNow();
    if (now - last_key_time_ <= IntervalTimeKeyEvent) return;
    last_key_time_ = now;
    action();
  };
  poll(KeyCode::Escape, KeyEvent_Esc_Action);
  poll(KeyCode::F1, KeyEvent_F1_Action);
  poll(KeyCode::F2, KeyEvent_F2_Action);
}

void SystemManager::PostExpensiveTask(Handle<EngineObject> lifecircleObj, std::string taskName, Action taskAction,
                                      int32_t priority) {
  // The queue has no lock, so a call from another thread is refused before it touches the queue.
  if (!RQApplication::IsMainThread()) throw InvalidOperationError("PostExpensiveTask只能由主线程调用");
  expensive_tasks_.PostTask(lifecircleObj, std::move(taskName), std::move(taskAction), priority);
}

void SystemManager::StartDelayAction(int32_t delayFrame, float delayTime, Action action) {
  StartRoutine(DelayAction(delayFrame, delayTime, std::move(action)));
}

void SystemManager::StageShownNotify(const Type&) {
  const Action clean_up = Bind(this, [this] {
    // Unloading comes before the trim, so that heap memory it frees can be handed back as well.
    UnusedAssets::Unload();
    NotifyGC();
  });
  StartRoutine(DelayAction(kFramesBeforeCleanUp, 0.0f, clean_up));
}

// Objects go with their last reference, so what is left to collect is the allocator's spare pages.
void SystemManager::NotifyGC() { malloc_trim(0); }

void SystemManager::OnLowMemory() {
  Log::InfoToFile("[SystemManager] OnLowMemory");
  // The delegate is read again when the task runs, so a handler replaced in the meantime is the
  // one that is called.
  if (OnLowMemoryAction) AddTaskInMainThread(Bind(this, [this] { RQCallback::Call(OnLowMemoryAction); }));
}

void SystemManager::SyncServerTime(double serverSeconds) {
  // The two readings belong together: the server's time and the unscaled time at which it held.
  // GetCurrentServerTime adds what has passed since; 1000 synchronised at 20 reads as 1005 at 25.
  sync_server_seconds_ = serverSeconds;
  sync_client_seconds_ = Time::UnscaledNow();
}

double SystemManager::GetCurrentServerTime() {
  if (sync_server_seconds_ < 0.0) SyncServerTime(static_cast<double>(WallClock::UnixTime().WholeSeconds()));
  return sync_server_seconds_ + (Time::UnscaledNow() - sync_client_seconds_);
}

double SystemManager::CurrentTimeMillis() { return LocalTimeSince1970().TotalMilliseconds(); }

double SystemManager::GetCurrentClientTime() { return LocalTimeSince1970().TotalSeconds(); }

void SystemManager::InitRawResolution() {
  // A width of 0 means that nothing has been recorded. Later calls must keep the first value,
  // since the screen may have been lowered by then.
  if (raw_resolution_.Width != 0) return;
  raw_resolution_ = Screen::CurrentResolution();
  Log::InfoTag(Format("[SystemManager] InitRawResolution: {0}x{1}", raw_resolution_.Width, raw_resolution_.Height));
}

void SystemManager::SetResolution(int32_t width) {
  if (width > 0 && width < Screen::Width()) StartRoutine(DoSetResolution(width));
}

Steps SystemManager::DoSetResolution(int32_t width) {
  if (Application::IsEditor()) co_return;
  // Must precede the switch, or the lowered size would be recorded as the raw one.
  InitRawResolution();
  if (raw_resolution_.Width == 0 || raw_resolution_.Height == 0) co_return;

  const Resolution target = LoweredResolution(width);
  Log::InfoToFile(Format("[SystemManager] DoSetResolution: {0}x{1} currentResolution:{2}x{3}", target.Width,
                         target.Height, Screen::Width(), Screen::Height()));
  co_yield SwitchResolution(target);
}

Resolution SystemManager::LoweredResolution(int32_t width) const {
  // With a raw resolution of 2000x1000, a width of 1500 gives 1500x750, while 1900 reaches 2000
  // with the margin and gives the raw size back.
  if (width + kNegligibleWidth >= raw_resolution_.Width) return raw_resolution_;
  const float shape = static_cast<float>(raw_resolution_.Height) / static_cast<float>(raw_resolution_.Width);
  return {width, static_cast<int>(shape * static_cast<float>(width))};
}

void SystemManager::EnableProfiler(bool enable) {
  if (const auto overlay = GetTransform()->Find("DebugCanvas")) overlay->GetSceneObject()->SetActive(enable);
}

}  // namespace RQFrame
