#include "net/http/HttpProxyConfig.h"

#include <algorithm>

#include "base/ProcessWide.h"
#include "base/text/Text.h"

namespace RQFrame {
namespace {

template <ProxiedPart>
struct Lists {
  ProxyList Servers;
  ProxyList Paths;
};

}  // namespace

void ProxyList::Add(std::string entry) {
  const std::lock_guard lock(mutex_);
  entries_.push_back(std::move(entry));
}

void ProxyList::Assign(std::vector<std::string> entries) {
  const std::lock_guard lock(mutex_);
  entries_ = std::move(entries);
}

std::vector<std::string> ProxyList::Entries() const {
  const std::lock_guard lock(mutex_);
  return entries_;
}

template <ProxiedPart part>
ProxyList& BasicProxyConfig<part>::ProxyServerList() {
  return ProcessWide<Lists<part>>().Servers;
}

template <ProxiedPart part>
ProxyList& BasicProxyConfig<part>::ProxyPathList() {
  return ProcessWide<Lists<part>>().Paths;
}

template <ProxiedPart part>
bool BasicProxyConfig<part>::isProxyable(const std::string& url) {
  return std::ranges::any_of(ProxyPathList().Entries(), [&](const std::string& path) { return Contains(url, path); });
}

template <ProxiedPart part>
std::string BasicProxyConfig<part>::GetProxyUrl(const std::string& url, int proxy_index) {
  const std::vector<std::string> servers = ProxyServerList().Entries();
  if (proxy_index < 0 || servers.empty()) return url;
  const std::string& proxy = servers[proxy_index % servers.size()];
  return proxy.empty() || Contains(url, proxy) ? url : GetProxyUrl(url, proxy);
}

template <ProxiedPart part>
std::string BasicProxyConfig<part>::GetProxyUrl(const std::string& url, const std::optional<std::string>& proxy) {
  const std::optional<std::string> domain = GetDomain(url);
  return proxy && domain ? Replace(url, *domain, *proxy) : url;
}

template <ProxiedPart part>
std::string BasicProxyConfig<part>::GetHightPriorityUrl(const std::string& url) {
  const std::vector<std::string> servers = ProxyServerList().Entries();
  return servers.empty() ? url : GetProxyUrl(url, servers.front());
}

template <ProxiedPart part>
std::string BasicProxyConfig<part>::Route(const std::string& url, int proxy_index) {
  return isProxyable(url) ? GetProxyUrl(url, proxy_index) : url;
}

template <ProxiedPart part>
std::optional<std::string> BasicProxyConfig<part>::GetDomain(const std::string& url) {
  constexpr std::string_view kSeparator = "://";
  const size_t separator = url.find(kSeparator);
  if (separator == std::string::npos) return std::nullopt;
  const size_t host = separator + kSeparator.size();
  if (host == url.size()) return std::nullopt;
  return url.substr(0, url.find('/', host + 1)).substr(part == ProxiedPart::Host ? host : 0);
}

template struct BasicProxyConfig<ProxiedPart::Host>;
template struct BasicProxyConfig<ProxiedPart::SchemeAndHost>;

}  // namespace RQFrame
