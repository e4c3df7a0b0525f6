/*
 * Keeps asset handles for reuse and disposes of them in stages. Handles enter the release list,
 * and eviction moves them under a rising ticket to the sweep map. A sweep disposes of surplus
 * unused handles and sets those still in use aside, until their next disposal brings them back. A
 * ticket lies in one of the two maps at a time, and the key index covers both, so a new handle can
 * take over the object of a recycled one.
 */
#include "assets/caches/AssetCache.h"

#include "engine/bundles/UnusedAssets.h"
#include "engine/loop/Time.h"
#include "foundation/log/Log.h"
#include "foundation/system/RQApplication.h"

namespace RQFrame {
namespace {

constexpr float kIdleSeconds = 3.0f;
constexpr int kRemovalsBeforeUnload = 10;

}  // namespace

void AssetCache::AddAssetToCache(const std::shared_ptr<LoadedAsset>& asset) {
  if (!asset) return;
  if (const auto tickets = tickets_by_key_.find(KeyOf(*asset)); tickets != tickets_by_key_.end()) {
    if (auto object = TakeRecycled(tickets->second.front())->ReleasedAsset()) asset->SetAsset(std::move(object));
  }
  AddToCache(asset);
}

// The visit time is stamped even on a handle that is not cacheable, though such a handle does not
// enter the list.
void AssetCache::AddToCache(const ReleaseList::Entry& object) {
  if (!object) return;
  auto* handle = Cast<LoadedAsset>(object.get());
  if (!handle) throw InvalidCastError("the asset cache holds nothing but asset handles");
  handle->visitTime = RQApplication::realtimeSinceStartup();
  if (handle->cacheable) ObjectCache::AddToCache(object);
}

void AssetCache::CheckCapacity() {
  bool has_evicted = false;
  while (const auto oldest = Cast<LoadedAsset>(NextToDrop())) {
    Recycle(oldest);
    has_evicted = true;
  }
  if (!has_evicted) return;

  remove_count_since_last_gc_ += Sweep(PersistUnusedCount);
  // Removals add up over several checks: 6 and then 4 make 10 and do nothing yet, while one more
  // triggers the unload.
  if (remove_count_since_last_gc_ <= kRemovalsBeforeUnload) return;
  Log::InfoToFile(Concat("[AssetCache] UnusedAssets.Unload removeCountSinceLastGC:", remove_count_since_last_gc_));
  remove_count_since_last_gc_ = 0;
  UnusedAssets::Unload();
}

// The first handle that is idle and barely referenced wins, even if a later one is older. With
// visits at 8, 5 and 6 and the time at 10, index 1 is returned, or index 2 if the handle at 1 has
// more references. An empty list also gives 0.
int AssetCache::findOldestIndex() const {
  const float now = RQApplication::realtimeSinceStartup();
  auto earliest_visit = static_cast<float>(Time::RealNow());
  int oldest = 0;
  for (int index = 0; const auto& entry : AutoReleaseList) {
    if (const auto* handle = Cast<LoadedAsset>(entry.get())) {
      if (handle->RefCount <= 1 && now - handle->visitTime > kIdleSeconds) return index;
      if (handle->visitTime < earliest_visit) std::tie(oldest, earliest_visit) = std::pair(index, handle->visitTime);
    }
    ++index;
  }
  return oldest;
}

int64_t AssetCache::getTotalAssetMem() const {
  int64_t total = 0;
  for (const auto& entry : AutoReleaseList) {
    if (const auto* handle = Cast<LoadedAsset>(entry.get())) total += handle->MemorySize;
  }
  return total;
}

void AssetCache::ClearCache() {
  // Walks a copy, since recycling removes entries from the list itself.
  const std::vector cached(AutoReleaseList.begin(), AutoReleaseList.end());
  for (auto entry = cached.rbegin(); entry != cached.rend(); ++entry) {
    if (const auto handle = Cast<LoadedAsset>(*entry)) Recycle(handle);
  }
  // Handles set aside earlier are judged again, as their references may have gone since; those
  // still in use are set aside once more.
  to_sweep_.merge(in_use_);
  Sweep(0);
  UnusedAssets::Unload();
}

std::vector<std::shared_ptr<LoadedAsset>> AssetCache::recyceList() const {
  Recycled all = to_sweep_;
  all.insert(in_use_.begin(), in_use_.end());
  std::vector<std::shared_ptr<LoadedAsset>> handles;
  for (const auto& [ticket, handle] : all) handles.push_back(handle);
  return handles;
}

void AssetCache::Recycle(const std::shared_ptr<LoadedAsset>& handle) {
  to_sweep_[++last_ticket_] = handle;
  tickets_by_key_[KeyOf(*handle)].push_back(last_ticket_);
  // Removed last, when the sweep map already shares ownership of the handle.
  ObjectCache::removeFromCache(handle);
}

// The ticket must be in one of the maps. Emptied key lists are erased, so a key that is found has
// a first ticket.
std::shared_ptr<LoadedAsset> AssetCache::TakeRecycled(Ticket ticket) {
  auto handle = (to_sweep_.contains(ticket) ? to_sweep_ : in_use_).extract(ticket).mapped();
  const auto tickets = tickets_by_key_.find(KeyOf(*handle));
  std::erase(tickets->second, ticket);
  if (tickets->second.empty()) tickets_by_key_.erase(tickets);
  return handle;
}

int AssetCache::Sweep(int spared) {
  std::vector<std::shared_ptr<LoadedAsset>> surplus;
  // Only a handle that stays moves the position; removing the entry before it leaves it valid.
  for (auto behind = to_sweep_.end(); behind != to_sweep_.begin();) {
    const auto entry = std::prev(behind);
    const LoadedAsset& handle = *entry->second;
    if (!handle.IsLoaded() && !handle.ReleasedAsset()) {
      TakeRecycled(entry->first);
    } else if (handle.RefCount > 0 && handle.IsLoaded()) {
      SetAside(entry);
    } else if (handle.RefCount == 0 && --spared < 0) {
      // With 2 to spare, the first two unused handles met stay and the third is taken.
      surplus.push_back(TakeRecycled(entry->first));
    } else {
      behind = entry;
    }
  }
  // Disposal waits until the walk is over, so that its callbacks cannot disturb the maps midway.
  for (const auto& handle : surplus) handle->Dispose();
  return static_cast<int>(surplus.size());
}

void AssetCache::SetAside(Recycled::iterator entry) {
  // If the ticket has been taken by then, the extraction is empty and inserting it does nothing.
  entry->second->on_next_disposal_ =
      BindWeak(this, [this, ticket = entry->first] { to_sweep_.insert(in_use_.extract(ticket)); });
  in_use_.insert(to_sweep_.extract(entry));
}

}  // namespace RQFrame
