/*
 * Keeps the process-wide network settings in one shared object, where a mutex guards the text of
 * the trust root and the connection limit is an atomic that needs no lock.
 */
#include "platform/http/Network.h"

#include <atomic>
#include <mutex>

#include "base/Errors.h"
#include "base/ProcessWide.h"

namespace Engine {
namespace {

struct Settings {
  std::mutex Mutex;
  std::string TrustRoot;
  std::atomic<int> ConnectionLimit = 20;
};

Settings& TheSettings() { return ProcessWide<Settings>(); }

}  // namespace

std::string Network::TrustRoot() {
  const std::lock_guard lock(TheSettings().Mutex);
  // The copy is made under the lock, so a `SetTrustRoot` on another thread cannot change the text
  // halfway through.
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
