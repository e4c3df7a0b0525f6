#include "foundation/settings/TimeExpiration.h"

#include "base/time/DateTime.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/system/SystemManager.h"

namespace RQFrame {
namespace {

DateTime ServerNow() {
  const Handle<SystemManager> manager = SystemManager::Instance();
  return DateTime::UnixEpoch().AddSeconds(manager->GetCurrentServerTime());
}

}  // namespace

void TimeExpiration::SetExpirationTime(const std::string& timeKey, int64_t duration) {
  const DateTime expiry = ServerNow().AddSeconds(static_cast<double>(duration));
  KeyValueStore::SetString(timeKey, expiry.ToString("yyyy-MM-dd HH:mm:ss"));
}

bool TimeExpiration::IsExpirationTime(const std::string& timeKey) {
  const auto expiry = DateTime::TryParse(KeyValueStore::GetString(timeKey));
  return !expiry || ServerNow() > *expiry;
}

}  // namespace RQFrame
