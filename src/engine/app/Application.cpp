/*
 * Keeps the process-wide facts about the running application and passes system events on to
 * listeners. The setters write into one shared State that the getters read: single values are
 * atomics, while the path and identity records are copied in and out under a mutex. The focus and
 * pause notices record the new state before they call listeners, and quitting and pausing end by
 * saving the key-value store. That store asks here for its folder, so SetPaths also decides which
 * settings are in force.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "engine/EngineLog.h"
#include "engine/app/KeyValueStore.h"

namespace Engine {
namespace {

// The atomics can be read on any thread without the mutex. The opener and the listener lists have
// neither protection, so they stay on the main thread.
struct State {
  std::atomic<RuntimePlatform> Platform = RuntimePlatform::Android;
  std::atomic<Reachability> Network = Reachability::ViaLocalNetwork;
  std::atomic<bool> Playing = true;
  std::atomic<bool> QuitRequested = false;
  std::atomic<bool> Focused = true;
  std::atomic<bool> Paused = false;

  std::mutex Mutex;  // guards the two records
  StoragePaths Paths;
  ApplicationIdentity Identity;

  Delegate<void(const std::string&)> UrlOpener = &Application::OpenInBrowser;
  Multicast<void()> Quitting;
  Multicast<void(bool)> FocusChanged;
  Multicast<void(bool)> PauseChanged;
  Multicast<void()> LowMemory;
};

State& Current() { return ProcessWide<State>(); }

// Takes a reference but returns a copy, which is made before the lock is released. Handing out the
// reference itself would let a reader see a string while a setter replaces it.
template <class T>
T Locked(const T& shared) {
  const std::scoped_lock lock(Current().Mutex);
  return shared;
}

// Relative folders are resolved against the working directory of this moment, so a later change of
// directory does not move them. With "/home/app" as that directory, "data/../storage/" becomes
// "/home/app/storage".
std::string Absolute(const std::string& folder) {
  return std::string(TrimEnd(std::filesystem::absolute(folder).lexically_normal().string(), "/"));
}

}  // namespace

RQ_ENUM(RuntimePlatform, Android, IOS, WebGL, MacOS, Windows, Linux, Editor);
RQ_ENUM(Reachability, NotReachable, ViaCarrier, ViaLocalNetwork);

// Only computes the paths; the folders are made by SetPaths. The cache lies inside the persistent
// folder, so clearing the latter as a whole takes the cache with it.
StoragePaths StoragePaths::From(const std::string& packageFolder, const std::string& storageFolder) {
  return {.PersistentData = Absolute(storageFolder),
          .TemporaryCache = JoinPath(Absolute(storageFolder), "cache"),
          .StreamingAssets = Absolute(packageFolder)};
}

RuntimePlatform Application::Platform() { return Current().Platform; }
void Application::SetPlatform(RuntimePlatform platform) { Current().Platform = platform; }

bool Application::IsMobilePlatform() {
  return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::IOS;
}

bool Application::IsPlaying() { return Current().Playing; }
void Application::SetPlaying(bool playing) { Current().Playing = playing; }

std::string Application::PersistentDataPath() { return Locked(Current().Paths.PersistentData); }
std::string Application::TemporaryCachePath() { return Locked(Current().Paths.TemporaryCache); }
std::string Application::StreamingAssetsPath() { return Locked(Current().Paths.StreamingAssets); }

void Application::SetPaths(StoragePaths paths) {
  // The folders are made before the lock is taken, so readers do not wait for the disk, and before
  // the paths are published, so nobody is sent to a folder that is still to be made.
  CreateFolder(paths.PersistentData);
  CreateFolder(paths.TemporaryCache);
  const std::scoped_lock lock(Current().Mutex);
  Current().Paths = std::move(paths);
}

ApplicationIdentity Application::Identity() { return Locked(Current().Identity); }

void Application::SetIdentity(ApplicationIdentity identity) {
  const std::scoped_lock lock(Current().Mutex);
  Current().Identity = std::move(identity);
}

Reachability Application::InternetReachability() { return Current().Network; }
void Application::SetInternetReachability(Reachability reachability) { Current().Network = reachability; }

// The scheme is tested in OpenInBrowser and not here, so an opener set in its place receives every
// address as given.
void Application::OpenUrl(const std::string& url) {
  if (Current().UrlOpener) Current().UrlOpener(url);
}

void Application::SetUrlOpener(Delegate<void(const std::string&)> opener) { Current().UrlOpener = std::move(opener); }

void Application::OpenInBrowser(const std::string& url) {
  if (!StartsWithIgnoringCase(url, "http://") && !StartsWithIgnoringCase(url, "https://")) {
    return EngineLog::Warning("Only web addresses can be opened here: " + url);
  }
  // The list must end in a null pointer, which is how the new process finds the end of its
  // arguments. It borrows the text of `url`, which outlives the spawn call.
  const char* const arguments[] = {"xdg-open", url.c_str(), nullptr};
  pid_t child = 0;
  // posix_spawnp looks the program up in PATH and returns an error number instead of -1, hence the
  // test against 0.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0) {
    return EngineLog::Warning("There is no browser to open " + url);
  }
  // A finished child stays in the process table until its parent waits for it. The waiting happens
  // on a detached thread so that the frame does not stand still, and the id is captured by value
  // because this function returns first.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

// Only raises a flag, so the current frame runs to its end and repeated calls change nothing.
void Application::Quit() { Current().QuitRequested = true; }
bool Application::IsQuitRequested() { return Current().QuitRequested; }
bool Application::IsFocused() { return Current().Focused; }
bool Application::IsPaused() { return Current().Paused; }

Multicast<void()>& Application::Quitting() { return Current().Quitting; }
Multicast<void(bool)>& Application::FocusChanged() { return Current().FocusChanged; }
Multicast<void(bool)>& Application::PauseChanged() { return Current().PauseChanged; }
Multicast<void()>& Application::LowMemory() { return Current().LowMemory; }

// The listeners come first so that settings they write at the last moment are part of the save.
void Application::NotifyQuitting() {
  CallEachGuarded(Quitting());
  Guarded(&KeyValueStore::Save);
}

void Application::NotifyFocus(bool focused) {
  // The exchange stores the new value and yields the old one in one step. Focus starts as true, so
  // a first notice of true calls nobody, and a listener that asks IsFocused already gets the new
  // answer.
  if (Current().Focused.exchange(focused) != focused) CallEachGuarded(FocusChanged(), focused);
}

void Application::NotifyPause(bool paused) {
  if (Current().Paused.exchange(paused) == paused) return;
  CallEachGuarded(PauseChanged(), paused);
  if (paused) Guarded(&KeyValueStore::Save);  // a paused application may be ended without another notice
}

void Application::NotifyLowMemory() { CallEachGuarded(LowMemory()); }

}  // namespace Engine
