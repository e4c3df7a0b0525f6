#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/values/Json.h"
#include "base/values/Value.h"
#include "foundation/objects/Singleton.h"
#include "update/PackageConfig.h"

namespace RQFrame {

/// How far an update has come. `NONE` also lies between the download and the unpacking; `PATCH`, `CHECK_CRC` and
/// `SETUP` are never reached.
enum class UPDATE_STATE : int32_t { NONE, DOWNLAOD, PATCH, CHECK_CRC, SETUP, UNZIP, MERGERES, RELOAD, REINIT, FINISH };

/// The one model of an update: the version check fills it, the download reports to it, and the update screen shows it.
/// Main thread only.
class VersionUpdateModel : public Singleton<VersionUpdateModel> {
 public:
  VersionUpdateModel();

  /// Drops the model; the next use makes a new one.
  static void ClearInstance() { DisposeInstance(); }

  /// The version description; null until one has arrived.
  std::shared_ptr<const Json> version;
  /// What the description's package addresses are relative to.
  std::string hotupdateUrl;
  std::optional<FullConfig> fullConfig;
  /// While there is one, it is the package in use.
  std::optional<IncConfig> incConfig;

  /// Where packages are downloaded to, and where their bundles end up. Both end in "/".
  std::string DOWNLOAD_FOLDER;
  std::string Dynamic_FOLDER;

  UPDATE_STATE State = UPDATE_STATE::NONE;
  /// The package's bytes: all, downloaded and failed.
  int32_t TotalFileSize = 0;
  int32_t SuccFileSize = 0;
  int32_t ErrorFileSize = 0;
  /// In KiB per second.
  int32_t netWork_Speed = 0;
  /// The steps of the patching, two for each file: all, and done.
  int32_t mergeTotalCount = 0;
  int32_t curMergeCount = 0;
  /// For the game's own use.
  bool logined = false;

  // These call `notifyUpdateData` when the value changes.
  void SetTotalFileCount(int32_t bytes) { Change(TotalFileSize, bytes); }
  void SetSuccFileCount(int32_t bytes) { Change(SuccFileSize, bytes); }
  void SetErrorFileCount(int32_t bytes) { Change(ErrorFileSize, bytes); }
  void SetState(UPDATE_STATE state) { Change(State, state); }

  void SetNetWorkSpeed(int32_t speed) { netWork_Speed = speed; }

  /// Does nothing here: the update screen looks at the model thirty times a second.
  virtual void notifyUpdateData(int32_t /*state*/, const Value& /*data*/, const std::optional<std::string>& /*key*/) {}

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) notifyUpdateData(0, {}, std::nullopt);
  }
};

}  // namespace RQFrame
