/*
 * Fills the server addresses from a JSON file and then lets the main and the alternative HTTP
 * gateway compete. `InitEvnAsync` fetches the file until it yields a main gateway;
 * `ApplyEnvironmentFile` sets the fields and starts the race. The race posts a version query to
 * each gateway, and `AdoptWinner` stores the outcome and, if the alternative was faster,
 * overwrites the addresses in use. Reading and storing both walk the table `kAddresses`.
 */
#include "environment/EvnServer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/text/Text.h"
#include "base/text/Utf16.h"
#include "base/values/JsonAccess.h"
#include "engine/app/KeyValueStore.h"
#include "engine/loop/Time.h"
#include "environment/LanguageManager.h"
#include "environment/VersionConfigManager.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "net/http/HttpRequestCryptoService.h"

namespace RQFrame {
namespace {

constexpr char kEnvironmentFile[] = "Evn.json";
constexpr float kRetrySeconds = 2.0f;

/// An address's name in a server set, and in the key-value store if the race's result is kept there.
struct NamedAddress {
  const char* Name;
  EvnServer::Address EvnServer::* Field;
  bool IsStored;
};

// A new row is enough to have an address read, logged and, if marked, stored. The swap in
// `AdoptWinner` names its three pairs of fields itself and does not follow the table.
constexpr NamedAddress kAddresses[] = {
    {"HttpGateUrl", &EvnServer::HttpGateUrl, false},
    {"WebsocketGateUrl", &EvnServer::WebsocketGateUrl, false},
    {"ResourceGateUrl", &EvnServer::ResourceGateUrl, false},
    {"GA_HttpGateUrl", &EvnServer::GA_HttpGateUrl, true},
    {"GA_WebsocketGateUrl", &EvnServer::GA_WebsocketGateUrl, true},
    {"GA_ResourceGateUrl", &EvnServer::GA_ResourceGateUrl, true},
    {"CDN_fallback_1", &EvnServer::CDN_fallback_1, true},
    {"CDN_fallback_2", &EvnServer::CDN_fallback_2, true},
    {"CDN_OriginSite", &EvnServer::CDN_OriginSite, true},
};

/// The tags of the marker file "app_debug", in the order in which they are tried.
constexpr std::pair<const char*, const char*> kFlagsByTag[] = {
    {"_TEST_", "Test"}, {"_DEV_", "Dev"}, {"_PREVIEW_", "Preview"}, {"_GRAY_", "Gray"}, {"_RELEASE_", "Release"}};

void LogInitError(const std::optional<std::string>& error) {
  Log::Error("[EvnServer] InitEvnAsync Error:" + error.value_or(""));
}

CustomParams AppVersionParams() {
  CustomParams params;
  params.AddField("version", Build::packageVersionName());
  params.AddField("mod", "Config");
  params.AddField("act", "getAppVersion");
  params.AddField("sid", 1);
  params.AddField("uid", KeyValueStore::GetInt("UID"));
  return params;
}

}  // namespace

Steps EvnServer::InitEvnAsync() {
  while (true) {
    Log::InfoTag(Concat("[EvnServer] 环境配置：", DefinitionCfg::Path_Cfg, kEnvironmentFile,
                        " SystemLanguage:", LanguageManager::Instance()->GetSystemLanguage()));
    const std::string url = VersionConfigManager::Instance()->GetConfigPath(DefinitionCfg::Path_Cfg, kEnvironmentFile);
    // Whatever the file makes throw is logged here, so that the routine goes on to its check of
    // `HttpGateUrl`. The ending of the address tells whether the bytes must be unscrambled first.
    const auto apply = Bind(this, [this, url](const std::shared_ptr<Bytes>& file) {
      try {
        if (file) ApplyEnvironmentFile(std::move(*file), url.ends_with(DefinitionCfg::Ext_ToneFile));
      } catch (...) {
        LogInitError(CurrentErrorMessage());
      }
    });
    co_yield HttpRequestService::GetRequestBytes(url, apply, 1, LogInitError);
    // Success is judged by the field and not by the request: a file that arrives but holds no main
    // gateway for the flag also leads to another round.
    if (HttpGateUrl) co_return;
    co_yield WaitForSeconds(kRetrySeconds);
  }
}

void EvnServer::ApplyEnvironmentFile(Bytes file, bool is_scrambled) {
  if (is_scrambled) RQUtil::DecryptTone(file);
  const Json config = ParseJson(ToValidUtf8(AsText(file)));
  // Set before the addresses, so that the list is in place by the time `InitEvnAsync` sees
  // `HttpGateUrl` and ends. `LanguageManager` needs it to match the device language.
  LanguageManager::Instance()->SetLanguageList(Split(JsonText(MemberOf(config, "LanguageList")), ','));

  const std::string flag = GetEvnFlag();
  std::string summary = "[EvnServer] InitEvnAsync";
  for (const NamedAddress& address : kAddresses) {
    // A name that the set lacks makes its field absent, even if the field had a value before.
    this->*address.Field = GetValue(config, address.Name, "ServerList", flag);
    summary += Format(" [{0}, {1}]", address.Name, (this->*address.Field).value_or(""));
  }
  Log::InfoToFile(summary);
  RequestTestApi();
}

// The first tag of the table that occurs in "app_debug" decides, wherever it stands in the text:
// "_DEV_ _TEST_" gives "Test". Without a known tag, the mere existence of "app_Test" chooses
// "Test".
std::string EvnServer::GetEvnFlag() const {
  const std::string marker = GameEnvironment::StoragePath() + "app_";
  const std::string tags = FileUtils::ReadAllText(marker + "debug");
  for (const auto& [tag, flag] : kFlagsByTag) {
    if (Contains(tags, tag)) return flag;
  }
  return FileUtils::Exists(marker + "Test") ? "Test" : "Release";
}

// Descends by `tag1`, `tag2` and `key`, as in "ServerList", "Release", "HttpGateUrl". A missing or
// null step gives nothing without a log line, since sets may leave addresses out; a step into
// something that is not an object is logged.
std::optional<std::string> EvnServer::GetValue(const Json& config, const std::string& key, const std::string& tag1,
                                               const std::string& tag2) {
  const Json* value = &config;
  for (const std::string& name : {tag1, tag2, key}) {
    if (!value->is_object()) {
      Log::Error("[EvnServer] GetValue KEY:" + key + " Tag1:" + tag1 + " Error:The value is not a JSON object.");
      return std::nullopt;
    }
    value = FindMember(*value, name);
    if (!value || value->is_null()) return std::nullopt;
  }
  return JsonText(*value);
}

void EvnServer::RequestTestApi() {
  // Reads and sets the flag in one go. The retry calls `RunRace` directly, because this method
  // would turn it away while the flag is set.
  if (!std::exchange(is_racing_, true)) RunRace();
}

void EvnServer::RunRace() {
  Log::InfoToFile("[EvnServer] RequestTestApi 域名API测速 >>>>>>>> HttpGateUrl:" + HttpGateUrl.value_or("") +
                  "   GA_HttpGateUrl:" + GA_HttpGateUrl.value_or(""));
  const std::string main_url = HttpGateUrl.value_or("") + Url_xGatewayPath;
  std::vector<std::string> urls = {main_url};
  // The alternative goes to the front and is asked first: it has index 0 and the main gateway
  // index 1. Without an alternative, the main gateway races alone at index 0.
  if (!IsNullOrEmpty(GA_HttpGateUrl)) urls.insert(urls.begin(), *GA_HttpGateUrl + Url_xGatewayPath);

  const auto retry = Bind(this, [this] {
    Log::InfoToFile("[EvnServer] RequestTestApi Retry");
    RunRace();
  });
  // `start` is taken when the lambda is made, before any request goes out, so the logged time
  // spans the whole race.
  const auto finish = [this, main_url, retry, start = Time::UnscaledNow()](int index, const Address& url,
                                                                           const std::optional<std::string>&) {
    // Rounds to hundredths of a second: 0.4567 becomes 45.67, then 46, then 0.46.
    const double seconds = std::nearbyint((Time::UnscaledNow() - start) * 100.0) / 100.0;
    Log::InfoToFile(Concat("[EvnServer] RequestTestApi 域名API测速结果 >>>>>>>> FastURL:", url.value_or(""),
                           " URLIndex:", index, " RTT_API_Time:", seconds));
    // No address means that every request failed. This leaves before `is_racing_` is cleared, so
    // the race counts as under way until a later round has a winner.
    if (IsNullOrEmpty(url)) return SystemManager::Instance()->StartDelayAction(0, kRetrySeconds, retry);
    is_racing_ = false;
    // Compares addresses and not indexes, because the main gateway's index depends on whether
    // there is an alternative.
    AdoptWinner(url != main_url);
  };
  ConcurrentPostRequestAppVersion(urls, Bind(this, finish));
}

void EvnServer::AdoptWinner(bool is_alternative) {
  for (const NamedAddress& address : kAddresses) {
    if (!address.IsStored) continue;
    // A win of the main gateway writes empty texts, which wipes what an earlier win of the
    // alternative had stored.
    KeyValueStore::SetString(address.Name, is_alternative ? (this->*address.Field).value_or("") : "");
  }
  if (!is_alternative) return;
  // Each address is swapped only if its alternative exists. With `GA_HttpGateUrl` alone, the
  // websocket and resource addresses stay as they were.
  if (!IsNullOrEmpty(GA_HttpGateUrl)) HttpGateUrl = GA_HttpGateUrl;
  if (!IsNullOrEmpty(GA_WebsocketGateUrl)) WebsocketGateUrl = GA_WebsocketGateUrl;
  if (!IsNullOrEmpty(GA_ResourceGateUrl)) ResourceGateUrl = GA_ResourceGateUrl;
}

// `StillPossible` starts at the number of addresses, and only failures lower it. With two
// addresses, a failure leaves 1 and a later answer still wins; a second failure reaches 0 and
// reports -1. The list must not be empty, since then no request exists that could call back.
void EvnServer::ConcurrentPostRequestAppVersion(const std::vector<std::string>& test_urls,
                                                RaceCallback result_callback) {
  /// Shared by the requests, which may end long after the race has.
  struct Race {
    RaceCallback Callback;  ///< Null once it has been called.
    size_t StillPossible;

    void Report(int index, const Address& url, const std::optional<std::string>& reply) {
      // The callback is taken out before it is called, so later answers find null and do nothing,
      // even if they come while it runs.
      if (const RaceCallback callback = std::exchange(Callback, nullptr)) callback(index, url, reply);
    }
  };
  const auto race = std::make_shared<Race>(Race{std::move(result_callback), test_urls.size()});
  const auto on_failure = [race](const std::optional<std::string>&) {
    if (--race->StillPossible == 0) race->Report(-1, std::nullopt, std::nullopt);
  };
  for (int index = 0; const std::string& url : test_urls) {
    const auto on_reply = [race, index, url](const std::string& reply) { race->Report(index, url, reply); };
    // No retries for a single gateway, since `RunRace` repeats the race as a whole.
    HttpPostRequestAppVersion(url, on_reply, 0, on_failure);
    ++index;
  }
}

void EvnServer::HttpPostRequestAppVersion(std::string url, HttpTextCallback callback, int retry_times,
                                          HttpErrorCallback errorcall) {
  SystemManager::Instance()->StartRoutine(PostRequestAppVersion(url, callback, retry_times, errorcall));
}

// The parameters are values because the routine is suspended while the request runs, when the
// caller's own strings and delegates may be gone.
Steps EvnServer::PostRequestAppVersion(std::string url, HttpTextCallback callback, int retry_times,
                                       HttpErrorCallback errorcall) {
  const auto on_failure = [url, errorcall](const std::optional<std::string>& error) {
    Log::Error("[EvnServer] PostRequestAppVersion Error:" + error.value_or("") + " url:" + url);
    if (errorcall) errorcall(error);
  };
  const auto on_answer = [callback, on_failure](const std::optional<std::string>& text) {
    const std::optional<std::string> version = IsNullOrEmpty(text) ? std::nullopt : VersionIn(*text);
    // An answer without a version takes the same path as a failed request, so in a race it counts
    // as a loss.
    if (IsNullOrEmpty(version)) return on_failure("The gateway gave no version.");
    // Comes before `callback`, so that the version has been handed over when the callback runs. A
    // gateway that answers after the race is decided gets here too.
    Build::SetRemoteVersion(version);
    if (callback) callback(*text);
  };
  co_yield HttpRequestCryptoService::PostRequest(url, AppVersionParams(), on_answer, retry_times, on_failure);
}

// `{"code":0,"data":{"version":"1.2"}}` gives "1.2". A code other than 0, or null data, is logged
// with the whole answer; a null version inside the data gives nothing without that line.
std::optional<std::string> EvnServer::VersionIn(const std::string& text) {
  const Json reply = ParseJson(text);
  const bool is_refused = MemberOf(reply, "code") != 0;
  if (is_refused || MemberOf(reply, "data").is_null()) {
    Log::Error(Concat("[EvnServer] PostRequestAppVersion ", is_refused ? "code" : "data", " Error content:", text));
    return std::nullopt;
  }
  const Json& version = MemberOf(MemberOf(reply, "data"), "version");
  return version.is_null() ? std::nullopt : std::optional(JsonText(version));
}

}  // namespace RQFrame
