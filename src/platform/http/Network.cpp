#include "platform/http/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "base/Errors.h"
#include "base/ProcessWide.h"

namespace Engine {
namespace {

struct Settings {
  std::mutex Mutex;
  std::optional<bool> Reachable;
  std::string TrustRoot;
  std::atomic<int> ConnectionLimit = 20;
};

Settings& TheSettings() { return ProcessWide<Settings>(); }

bool HasWayOut() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool has_address = family == AF_INET || family == AF_INET6;
    if (has_address && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace

bool Network::IsReachable() {
  const std::lock_guard lock(TheSettings().Mutex);
  return TheSettings().Reachable ? *TheSettings().Reachable : HasWayOut();
}

void Network::OverrideReachability(std::optional<bool> reachable) {
  const std::lock_guard lock(TheSettings().Mutex);
  TheSettings().Reachable = reachable;
}

std::string Network::TrustRoot() {
  const std::lock_guard lock(TheSettings().Mutex);
  return TheSettings().TrustRoot;
}

void Network::SetTrustRoot(std::string pem_file) {
  const std::lock_guard lock(TheSettings().Mutex);
  TheSettings().TrustRoot = std::move(pem_file);
}

int Network::ConnectionLimit() { return TheSettings().ConnectionLimit; }

void Network::SetConnectionLimit(int limit) {
  if (limit < 1) throw OutOfRangeError("The connection limit must be at least 1.");
  TheSettings().ConnectionLimit = limit;
}

}  // namespace Engine
