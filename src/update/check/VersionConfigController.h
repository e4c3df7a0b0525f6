#pragma once

#include <optional>
#include <string>

#include "engine/loop/Steps.h"
#include "net/http/HttpCallbacks.h"

namespace RQFrame {

/// The version check of one start. With micro-package mode off it asks the gateway for the root configuration, fetches
/// the version description which that names, and decides on an update once the screen is quiet.
///
///     New<VersionConfigController>()->StartCheck();
///
/// Every road but that to the store ends in `FinishVersionUpdate`: a check that fails starts the game as it is. Nobody
/// needs to keep the controller; its routines and requests do. Main thread only.
class VersionConfigController : public Object {
 public:
  using Address = std::optional<std::string>;
  using DescriptionCallback = Delegate<void(const Json& description)>;

  virtual void StartCheck();
  /// Waits for the system manager's start-up, and then goes the road of the build's mode.
  virtual Steps WaitStartUpdateConfig();
  /// Waits until the splash and every pop-up have gone, and then finishes or shows the update stage.
  virtual Steps WaitShowVersionUpdateStage();

  /// Fills `VersionConfigModel`, and fetches. The first form takes the addresses from `EvnServer`.
  void StartUpdateConfig();
  void StartUpdateConfig(const Address& httpGateUrl, const Address& websocketGateUrl, const Address& resourceGateUrl);
  /// Hands the description to `VersionUpdateModel`, and starts the wait for the decision.
  void StartVersionUpdate(const Json& cfg, std::string hotupdateUrl);

  /// Lets the system manager enter the game. The flag is only logged.
  static void FinishVersionUpdate(bool flag);

  // The steps from the gateway to the description, in order. Each ends in `callback` or in `errorcall`. A cache file
  // that cannot be read is deleted and fetched again.

  /// The root configuration is cached for five minutes.
  void StartVersionConfigUpdate(DescriptionCallback callback, Action errorcall);
  void rootConfig_notifySuccess(const std::string& content, DescriptionCallback callback, Action errorcall);
  void StartDownLoadVersionConfig(const Json& rootConfig, DescriptionCallback callback, Action errorcall);
  void DownLoadConfig(const Json& rootConfig, const std::string& key, DescriptionCallback callback, Action errorcall);
  /// A description is cached for good, so a new one needs a new file name.
  static void LoadConfigFromCacheOrHttp(const std::string& jsonConfigPath, const std::string& configRootUrl,
                                        const std::string& key, const std::string& valueURL,
                                        DescriptionCallback callback, Action errorcall);
  static void RequestDownloadConfig(const std::string& key, const std::string& fileurl, const std::string& jsonPath,
                                    DescriptionCallback callback, Action errorcall);

  /// Only logs.
  void rootConfig_notifyError(const std::string& content);
  /// Writes by the kind of file that the path names. A failure is logged.
  static void saveToCache(const std::string& path, Bytes data);

 private:
  void RequestRootConfig(DescriptionCallback callback, Action errorcall);
};

}  // namespace RQFrame
