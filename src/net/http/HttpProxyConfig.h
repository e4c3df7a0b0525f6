#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A list of texts that the game may change while download workers read it.
class ProxyList {
 public:
  void Add(std::string entry);
  void Assign(std::vector<std::string> entries);
  void Clear() { Assign({}); }

  /// A copy of the list as it is now.
  std::vector<std::string> Entries() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
};

/// The part of a URL that a proxy server's entry takes the place of.
enum class ProxiedPart { Host, SchemeAndHost };

/// Sends chosen URLs through a rotating list of servers. Both lists are empty until the game fills them. Any thread.
template <ProxiedPart part>
struct BasicProxyConfig {
  static ProxyList& ProxyServerList();
  /// A URL that contains one of these is proxyable.
  static ProxyList& ProxyPathList();

  static bool isProxyable(const std::string& url);

  /// The URL for the attempt `proxy_index`: the servers take turns. A URL that already contains the chosen server's
  /// text stays as it is.
  static std::string GetProxyUrl(const std::string& url, int proxy_index);
  /// Replaces every occurrence of the URL's domain, in its path too.
  static std::string GetProxyUrl(const std::string& url, const std::optional<std::string>& proxy);
  /// The URL through the first server, whether or not it is proxyable.
  static std::string GetHightPriorityUrl(const std::string& url);
  /// What an attempt requests: `GetProxyUrl` for a proxyable URL, else the URL itself.
  static std::string Route(const std::string& url, int proxy_index);

  /// The part that a server's entry replaces; nothing for a URL without "://" or without text behind it.
  static std::optional<std::string> GetDomain(const std::string& url);
};

/// What every request goes through. Its entries are hosts, with a port where needed.
using HttpProxyConfig = BasicProxyConfig<ProxiedPart::Host>;
/// For the game's own use. Its entries are a scheme, "://" and a host.
using HttpPostProxyConfig = BasicProxyConfig<ProxiedPart::SchemeAndHost>;

extern template struct BasicProxyConfig<ProxiedPart::Host>;
extern template struct BasicProxyConfig<ProxiedPart::SchemeAndHost>;

}  // namespace RQFrame
