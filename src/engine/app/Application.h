#pragma once

#include <string>

#include "base/objects/Delegate.h"

namespace Engine {

enum class RuntimePlatform { Android, IOS, WebGL, MacOS, Windows, Linux, Editor };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

/// Where the application's files lie. No path ends in "/".
struct StoragePaths {
  /// Writable, and kept between runs.
  std::string PersistentData = "storage";
  /// Writable, but the system may empty it.
  std::string TemporaryCache = "storage/cache";
  /// What shipped in the package; read only.
  std::string StreamingAssets = "package";

  /// The paths of a client that is given these two folders, made absolute.
  static StoragePaths From(const std::string& packageFolder, const std::string& storageFolder);
};

/// What the package says about itself.
struct ApplicationIdentity {
  std::string Identifier = "com.tarnwick.glimmerdell";
  std::string ProductName = "Glimmerdell";
  std::string Version = "1.0.0";
};

/// The running application as the operating system sees it. The setters and `Notify` functions are for whatever plays
/// that part: the window, the client's `main`, or a test. Facts may be read on any thread; the rest is main thread
/// only.
class Application {
 public:
  /// Android, until set otherwise.
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool IsEditor() { return Platform() == RuntimePlatform::Editor; }
  static bool IsMobilePlatform();

  /// False stands for the editor's preview, in which the game does not run.
  static bool IsPlaying();
  static void SetPlaying(bool playing);

  static std::string PersistentDataPath();
  static std::string TemporaryCachePath();
  static std::string StreamingAssetsPath();
  /// Makes the two writable folders.
  static void SetPaths(StoragePaths paths);

  static ApplicationIdentity Identity();
  static void SetIdentity(ApplicationIdentity identity);

  static Reachability InternetReachability();
  static void SetInternetReachability(Reachability reachability);
  static bool IsNetworkReachable() { return InternetReachability() != Reachability::NotReachable; }

  /// Hands the address to the opener, at first `OpenInBrowser`. Null opens nothing.
  static void OpenUrl(const std::string& url);
  static void SetUrlOpener(Delegate<void(const std::string&)> opener);
  /// Starts the desktop's browser for an "http" or "https" address, handing it over as one argument to no shell.
  static void OpenInBrowser(const std::string& url);

  /// Asks to end after this frame. Whoever runs the frames then calls `NotifyQuitting`.
  static void Quit();
  static bool IsQuitRequested();

  static bool IsFocused();
  static bool IsPaused();

  // An exception from a listener goes to the engine's log, and the other listeners still run.

  static Multicast<void()>& Quitting();
  static Multicast<void(bool focused)>& FocusChanged();
  static Multicast<void(bool paused)>& PauseChanged();
  static Multicast<void()>& LowMemory();

  /// Saves the key-value store once the listeners have run, as does a pause.
  static void NotifyQuitting();
  /// These two do nothing when the state is already so.
  static void NotifyFocus(bool focused);
  static void NotifyPause(bool paused);
  static void NotifyLowMemory();
};

}  // namespace Engine
