#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/threads/ActionQueue.h"
#include "sdk/ProxySDKAction.h"
#include "sdk/ProxySDKParam.h"
#include "sdk/bridge/ISDKAction.h"

namespace gd {

/// The game's door to the device's native SDKs. Actions and queries go out by name (`ProxySDKActionType`,
/// `ProxySDKParamType`); results come back as named events, which native threads queue and `Update` runs.
///
/// Main thread only, unless a member says otherwise. Errors of the Java bridge reach the caller.
class ProxySDK {
 public:
  using Callback = Delegate<void(const std::string& arg)>;

  /// Never destroyed: native threads may report while the process exits. Any thread.
  static ProxySDK* getInstance();

  static inline std::atomic<bool> isDebug = true;
  /// Writes to the engine's console, behind `kLogPrefix`, while `isDebug` is set. Any thread.
  static void Log(std::string_view str);
  static constexpr char kLogPrefix[] = "ProxySDK:";
  /// What a log line shows in place of a secret.
  static constexpr char kMask[] = "***";

  // Actions and their results. A name has one callback, which stays until it is replaced or removed; null leaves the
  // present one in place.

  /// Registers the callback, and then runs the action of that name, if there is one.
  void AddEvent(const std::string& eventName, Callback callback, const std::string& str, const std::string& json);
  /// Registers the callback, and then sends the name over the generic channel. Without a channel it does neither.
  void AddEventExt(const std::string& eventName, Callback callback, const std::string& jsonStr);
  /// Only registers, and only where there is a generic channel.
  void listenerEvent(const std::string& eventName, Callback callback);

  void RemoveEvent(const std::string& eventName);
  void RemoveEvent(const std::string& eventName, const Callback& callback);
  void RemoveAllEvents();

  /// Queues a call of the callback that the name has now; without one the result is dropped. Any thread.
  void DispatchEvent(const std::string& eventName, const std::string& arg);

  // The main thread's queue. Any thread may add and remove.

  void AddTaskInMainThread(Action task) { TaskInMainThread += std::move(task); }
  void RemoveTaskInMainThread(const Action& task) { TaskInMainThread -= task; }
  RQFrame::ActionQueue TaskInMainThread;

  /// Runs what had been queued when the call began. What one task throws is logged, and the others still run. The
  /// system manager calls this once a frame.
  void Update();

  // Queries. An unknown name gives the empty text, or false.

  std::string getParam(const std::string& name, const std::string& param) { return SDKParam.getParam(name, param); }
  bool getBool(const std::string& name, const std::string& param) { return SDKParam.getBool(name, param); }

  // The generic channel, which Android and iOS have. Elsewhere the answers are "", false and -1.

  /// Makes the platform's channel, unless it exists. Whatever needs the channel calls this first.
  void initAPI();
  void OnPrivacyPolicyConfirm(const std::string& buildMode);
  std::string GetString(const std::string& key, const std::string& param);
  bool GetBoolean(const std::string& key, const std::string& param);
  int32_t GetInt(const std::string& key, const std::string& param);

  ProxySDKParam SDKParam;
  ProxySDKAction SDKAction;

 private:
  using Events = std::unordered_map<std::string, Callback>;

  void Register(const std::string& event_name, Callback callback);
  /// Null where the platform has none.
  ISDKAction* Channel();

  std::mutex events_mutex_;
  Events events_;
  std::unique_ptr<ISDKAction> api_;
};

}  // namespace gd
