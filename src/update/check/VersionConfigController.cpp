/*
 * Turns the server addresses into a decision on whether the game needs an update, and then either
 * lets the game start or opens the update stage. `StartUpdateConfig` has to run first, since it
 * fills the static `VersionConfigModel` whose paths the later steps read. From there control runs
 * through callbacks: the root configuration names a description file, and the description goes to
 * `VersionUpdateModel`. Both documents come from a cache file if it is usable, and otherwise over
 * HTTP. Two routines poll at the ends of this chain, one for the system manager's start-up and one
 * for a quiet screen.
 */
#include "update/check/VersionConfigController.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/Utf16.h"
#include "base/time/WallClock.h"
#include "base/values/JsonAccess.h"
#include "environment/EvnServer.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "net/http/HttpRequestCryptoService.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/splash/SplashBehaviour.h"
#include "update/VersionUpdateController.h"
#include "update/VersionUpdateModel.h"
#include "update/check/UpdateType.h"
#include "update/check/VersionConfigModel.h"
#include "update/screens/VersionUpdateStage.h"

namespace RQFrame {
namespace {

using Model = VersionConfigModel;

constexpr char kDescriptionKey[] = "GD_AndroidVersion";
constexpr std::string_view kDescriptionExtension = ".json";
/// The characters in front of the extension that tell one description from the next.
constexpr int kStampLength = 10;
constexpr double kRootConfigMinutes = 5.0;
constexpr int kRetries = 1;
constexpr int kRootConfigTimeOut = 20;
constexpr int kDescriptionTimeOut = 12;

void Note(std::string_view line) { Log::InfoToFile(Concat("[VersionConfigController] ", line)); }

Json ParseObject(std::string_view text) {
  Json value = ParseJson(text);
  if (!value.is_object()) throw FormatError("The configuration is no JSON object.");
  return value;
}

/// The text of a JSON object. A file that holds anything else is deleted.
std::optional<std::string> ReadCache(const std::string& path) {
  // `text` is filled inside the guarded call, so what is returned is the very text that passed the
  // check. The deletion has a guard of its own: a file that cannot be deleted still counts as no
  // cache.
  std::string text;
  if (Log::Try([&] { ParseObject(text = FileUtils::ReadAllText(path)); }, path)) return text;
  Log::Try([&] { DeleteFile(path); });
  return std::nullopt;
}

std::optional<std::string> FreshRootConfig() {
  if (!FileExists(Model::rootConfigPath)) return std::nullopt;
  Note("StartVersionConfigUpdate Exists rootConfigPath:" + Model::rootConfigPath);
  // The absolute value covers a clock that was set back. A file dated three hours ahead gives 180
  // minutes and is stale, where a signed -180 would pass as fresh until the clock caught up.
  const double minutes = std::abs((WallClock::UtcNow() - LastWriteTime(Model::rootConfigPath)).TotalMinutes());
  if (minutes >= kRootConfigMinutes) return std::nullopt;

  Note(Concat("StartVersionConfigUpdate rootConfig ignore span:", minutes));
  auto text = ReadCache(Model::rootConfigPath);
  // With the hash recorded, `rootConfig_notifySuccess` finds it equal and does not write the same
  // text back, which would renew the file's time and stretch its five minutes at every start.
  // After an unreadable cache the 0 lets the fetched text be written, even if this process has
  // seen it before.
  Model::RootConfigHashCode = text ? RQUtil::toHashCode(*text) : 0;
  return text;
}

std::string CacheNameOf(const std::string& file_name) {
  // `GD_AndroidVersion_0123456789.json` has 33 units, so the stamp starts at 33 - 10 - 5 = 18. The
  // first 18 units are turned into a code, and `0123456789.tone` is put behind it. A name of 15
  // units or fewer has nothing in front of a stamp and is used unchanged.
  const int stamp_start = Utf16Length(file_name) - kStampLength - static_cast<int>(kDescriptionExtension.size());
  if (stamp_start < 1) return file_name;
  return Concat(RQUtil::toRQCode(file_name, 0, stamp_start), Utf16Substring(file_name, stamp_start, kStampLength),
                ".tone");
}

bool IsScreenQuiet() {
  return SystemManager::Instance()->Initialized && Splash::SplashBehaviour::IsDisposed() &&
         !DialogUtils::getTopPopLayout();
}

}  // namespace

void VersionConfigController::StartCheck() { SystemManager::Instance()->StartRoutine(WaitStartUpdateConfig()); }

Steps VersionConfigController::WaitStartUpdateConfig() {
  Note("WaitStartUpdateConfig");
  while (!SystemManager::Instance()->Initialized) co_yield nullptr;
  if (Build::MicroPackageMode) {
    FinishVersionUpdate(true);
  } else if (!Log::Try([this] { StartUpdateConfig(); })) {
    // Whatever `StartUpdateConfig` throws has to end in a finish too, or the check would stop
    // without setting `InitializedExternal`.
    FinishVersionUpdate(false);
  }
}

void VersionConfigController::StartUpdateConfig() {
  const auto servers = EvnServer::Instance();
  StartUpdateConfig(servers->HttpGateUrl, servers->WebsocketGateUrl, servers->ResourceGateUrl);
}

void VersionConfigController::StartUpdateConfig(const Address& httpGateUrl, const Address& websocketGateUrl,
                                                const Address& resourceGateUrl) {
  if (!httpGateUrl || !websocketGateUrl || !resourceGateUrl) {
    Note(Concat("FinishVersionUpdate httpGateUrl=", httpGateUrl, " websocketGateUrl=", websocketGateUrl,
                " resourceGateUrl=", resourceGateUrl, " BuildName:", Build::BuildName));
    return FinishVersionUpdate(false);
  }

  Note("StartUpdateConfig");
  Model::configPath = GameEnvironment::StoragePath() + "cfg/";
  // The gateway's address goes into the hashed name, so that two gateways get separate files and a
  // switch of servers does not pick up the other's answer.
  Model::rootConfigPath = Concat(Model::configPath, RQUtil::toHashCode("RootConfig_" + *httpGateUrl), ".tone");
  Model::jsonConfigPath = Model::configPath + "list/";
  Model::configListUrl = *httpGateUrl + "/api_xconfig";
  Model::configRootUrl = *resourceGateUrl + "/public/game/config/";
  const std::string package_url = *resourceGateUrl + "/public/game/fernquill/version/";
  Note("StartUpdateConfig hotupdateUrl:" + package_url);

  // `package_url` is captured by value because the callback can run after this method has
  // returned. The error callback needs no controller, as `FinishVersionUpdate` is static.
  const auto on_description = [this, package_url](const Json& description) {
    Note("StartVersionConfigUpdate succ");
    StartVersionUpdate(description, package_url);
  };
  StartVersionConfigUpdate(Bind(this, on_description), [] {
    Note("StartVersionConfigUpdate error");
    FinishVersionUpdate(false);
  });
}

// The root configuration

void VersionConfigController::StartVersionConfigUpdate(DescriptionCallback callback, Action errorcall) {
  if (const auto cached = FreshRootConfig()) return rootConfig_notifySuccess(*cached, callback, errorcall);
  RequestRootConfig(callback, errorcall);
}

void VersionConfigController::RequestRootConfig(DescriptionCallback callback, Action errorcall) {
  Note("StartVersionConfigUpdate rootConfig HttpPostRequest");
  CustomParams params;
  params.AddField("version", VersionInfo::ResourceVersionName());
  params.AddField("sid", 1);
  params.AddField("uid", int64_t{0});
  params.AddField("lid", int64_t{0});
  params.AddField("saToken", "");
  params.AddField("service", 1);

  const std::string request = "StartVersionConfigUpdate HttpRequestCryptoService configListUrl:" + Model::configListUrl;
  Note(request);
  const auto on_answer = [=, this](const std::optional<std::string>& answer) {
    Note(Concat(request, " rootConfig_notifySuccess str:", answer));
    rootConfig_notifySuccess(answer.value_or(""), callback, errorcall);
  };
  const auto on_error = [=, this](const std::optional<std::string>& error) {
    Note(Concat(request, " rootConfig_notifyError str:", error));
    rootConfig_notifyError(error.value_or(""));
    errorcall();
  };
  HttpRequestCryptoService::HttpPostRequest(Model::configListUrl, params, Bind(this, on_answer), kRetries,
                                            Bind(this, on_error), nullptr, kRootConfigTimeOut);
}

void VersionConfigController::rootConfig_notifySuccess(const std::string& content, DescriptionCallback callback,
                                                       Action errorcall) {
  const int64_t hash = RQUtil::toHashCode(content);
  Note(Concat("rootConfig_notifysuccess hashCode:", hash));
  Json root;
  // Parsing comes before the cache is touched, so text that does not parse neither replaces the
  // file nor changes the remembered hash.
  if (!Log::Try([&] { root = ParseJson(content); })) return errorcall();

  // The hash is that of the last text this process saw. An unchanged answer skips the write and
  // leaves the file its old time, so a later check in this process asks the server again.
  if (hash != Model::RootConfigHashCode) {
    FileUtils::CreateDirectory(Model::jsonConfigPath);
    saveToCache(Model::rootConfigPath, ToBytes(content));
    Model::RootConfigHashCode = hash;
  }
  StartDownLoadVersionConfig(root, callback, errorcall);
}

void VersionConfigController::rootConfig_notifyError(const std::string& content) {
  Note("rootConfig_notifyError content:" + content);
}

// The version description

void VersionConfigController::StartDownLoadVersionConfig(const Json& rootConfig, DescriptionCallback callback,
                                                         Action errorcall) {
  // `null` is valid JSON, so it gets past the parsing in `rootConfig_notifySuccess` and is caught
  // here.
  if (!rootConfig.is_null()) return DownLoadConfig(rootConfig, kDescriptionKey, callback, errorcall);
  Log::Error("[VersionConfigController] rootConfig is null");
  errorcall();
}

void VersionConfigController::DownLoadConfig(const Json& rootConfig, const std::string& key,
                                             DescriptionCallback callback, Action errorcall) {
  Note("加载配置：" + key);
  const Json* member = FindMember(rootConfig, key);
  // A missing key becomes an empty name, which fails the suffix test like any other wrong name.
  // The bare extension would pass that test and is refused separately.
  const std::string file_name = member ? JsonText(*member) : "";
  if (file_name == kDescriptionExtension || !file_name.ends_with(kDescriptionExtension)) return errorcall();
  LoadConfigFromCacheOrHttp(Model::jsonConfigPath, Model::configRootUrl, key, file_name, callback, errorcall);
}

void VersionConfigController::LoadConfigFromCacheOrHttp(const std::string& jsonConfigPath,
                                                        const std::string& configRootUrl, const std::string& key,
                                                        const std::string& valueURL, DescriptionCallback callback,
                                                        Action errorcall) {
  const std::string tag = "[VersionConfigUpdate] LoadConfigFromCacheOrHttp ";
  Log::InfoToFile(tag + "RequestDownloadConfig key:" + key + " valueURL:" + valueURL);
  // The name comes from the root configuration, and `CacheNameOf` keeps its stamp, or the whole of
  // a short name, as it stands. `../ab.json` has 10 units, stays unchanged and would point out of
  // the folder, so the path is checked before a file there is read, deleted or written.
  const auto path = PathUnder(jsonConfigPath, CacheNameOf(valueURL));
  if (!path) {
    Log::Error(tag + "the name leads out of the cache folder: " + valueURL);
    return errorcall();
  }

  if (FileExists(*path)) {
    Log::InfoToFile(tag + "Exists[" + *path + "]");
    // The text has passed `ReadCache`, so this second parse succeeds. If the file was refused, the
    // download below writes to the same path.
    if (const auto cached = ReadCache(*path)) return callback(ParseJson(*cached));
  }
  const std::string url = configRootUrl + valueURL;
  Log::InfoToFile(tag + "LoadConfigFromHttp RequestDownloadConfig[" + *path + "] url:" + url);
  RequestDownloadConfig(key, url, *path, callback, errorcall);
}

void VersionConfigController::RequestDownloadConfig(const std::string& key, const std::string& fileurl,
                                                    const std::string& jsonPath, DescriptionCallback callback,
                                                    Action errorcall) {
  Log::InfoToFile("[VersionConfigUpdate] RequestDownloadConfig key1:" + key);
  const auto on_text = [=](const std::string& text) {
    const Json description = ParseObject(text);  // the service hands what this throws to `on_error`
    // Saved only after the parse, since a description in the cache is later used without asking
    // the server.
    saveToCache(jsonPath, ToBytes(text));
    callback(description);
    Log::InfoToFile(Concat("[VersionConfigUpdate] ConfigUpdateDownloader Config_notifySuccess content:",
                           Utf16Length(text), " @", fileurl, " save@", jsonPath));
  };
  const auto on_error = [=](const std::optional<std::string>& error) {
    Log::Error(Concat("[VersionConfigUpdate] ConfigUpdateDownloader Config_notifyError content:", error, " @", fileurl,
                      "     key = ", key));
    errorcall();
  };
  HttpRequestService::HttpGetRequest(fileurl, on_text, kRetries, on_error, nullptr, kDescriptionTimeOut);
}

void VersionConfigController::saveToCache(const std::string& path, Bytes data) { FileUtils::WriteAllData(path, data); }

// The decision

void VersionConfigController::StartVersionUpdate(const Json& cfg, std::string hotupdateUrl) {
  const auto model = VersionUpdateModel::Instance();
  // The description is copied, as the reference need not outlive the callback, while the routine
  // started below runs on after it.
  model->version = std::make_shared<const Json>(cfg);
  model->hotupdateUrl = std::move(hotupdateUrl);
  SystemManager::Instance()->StartRoutine(WaitShowVersionUpdateStage());
}

Steps VersionConfigController::WaitShowVersionUpdateStage() {
  Note("WaitShowVersionUpdateStage");
  while (!IsScreenQuiet()) co_yield nullptr;

  if (!Log::Try([] { Model::UpdateType = New<VersionUpdateController>()->GetUpdateType(); })) {
    FinishVersionUpdate(false);
    co_return;
  }
  Note(Concat("StartVersionUpdate updateType:", Model::UpdateType));
  if (Model::UpdateType == UpdateType::None) {
    // A run that was killed between installing a package and deleting it has left the package here.
    FileUtils::DeletedDirectory(VersionUpdateModel::Instance()->DOWNLOAD_FOLDER);
    FinishVersionUpdate(true);
  } else {
    // There is no finish on this branch: `InitializedExternal` is left alone, and ending the check
    // passes to the stage.
    SystemManager::showStage<VersionUpdateStage>("VersionUpdateStage", false);
  }
}

void VersionConfigController::FinishVersionUpdate(bool flag) {
  SystemManager::Instance()->InitializedExternal = true;
  Note(Concat("FinishVersionUpdate InitializedExternal=true flag=", flag));
}

}  // namespace RQFrame
