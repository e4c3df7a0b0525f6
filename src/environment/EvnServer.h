#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Steps.h"
#include "foundation/objects/Singleton.h"
#include "net/http/HttpCallbacks.h"

namespace RQFrame {

/// Which servers the client talks to: the set that the environment file "Evn.json" holds for the environment flag, and
/// of its two gateways the one that answers first. Main thread only.
class EvnServer : public Singleton<EvnServer> {
 public:
  /// Absent until the environment file has been read, and when the set lacks it.
  using Address = std::optional<std::string>;
  /// The winner's place in the list, its address and its answer; -1 and nothing when every request failed.
  using RaceCallback = Delegate<void(int index, const Address& url, const std::optional<std::string>& reply)>;

  // In use.
  Address HttpGateUrl;
  Address WebsocketGateUrl;
  Address ResourceGateUrl;
  // The alternatives, which take their place when the alternative gateway wins.
  Address GA_HttpGateUrl;
  Address GA_WebsocketGateUrl;
  Address GA_ResourceGateUrl;

  Address CDN_fallback_1;
  Address CDN_fallback_2;
  Address CDN_OriginSite;

  std::string Url_xGatewayPath = "/api_xgateway";

  /// Reads the environment file, every two seconds until it gives an `HttpGateUrl`, and starts the race. It does not
  /// wait for the race, whose result shows as `Build::VersionNameRemote`.
  Steps InitEvnAsync();

  /// "Release", unless marker files in the storage folder choose another server set.
  std::string GetEvnFlag() const;

  /// Races the gateways, every two seconds until one answers. Does nothing while a race is under way.
  void RequestTestApi();

  /// Asks every address for the version at once, and reports once: the first answer, or the failure of all.
  void ConcurrentPostRequestAppVersion(const std::vector<std::string>& test_urls, RaceCallback result_callback);

  /// Asks one gateway for the remote resource version and hands that to `Build`; then `callback` gets the answer. An
  /// answer that gives no version is a failure. The first form starts the second on the system manager.
  static void HttpPostRequestAppVersion(std::string url, HttpTextCallback callback, int retry_times,
                                        HttpErrorCallback errorcall);
  static Steps PostRequestAppVersion(std::string url, HttpTextCallback callback, int retry_times,
                                     HttpErrorCallback errorcall);
  /// The version in the text of an answer. Nothing, logged, when the gateway says that it has none. Throws for an
  /// answer of another shape.
  static std::optional<std::string> VersionIn(const std::string& text);

 private:
  static std::optional<std::string> GetValue(const Json& config, const std::string& key, const std::string& tag1,
                                             const std::string& tag2);
  void ApplyEnvironmentFile(Bytes file, bool is_scrambled);
  void RunRace();
  void AdoptWinner(bool is_alternative);

  bool is_racing_ = false;  ///< Also during the pause before a failed race is repeated.
};

}  // namespace RQFrame
