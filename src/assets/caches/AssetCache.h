#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/caches/ObjectCache.h"
#include "assets/handles/LoadedAsset.h"

namespace RQFrame {

/// The cache of asset handles, bounded by count and by measured memory. A handle that it drops goes on a recycle list,
/// from which a later handle of the same asset takes the object back if the engine has not unloaded it. Made by `New`.
class AssetCache : public ObjectCache {
 public:
  AssetCache() : ObjectCache(40) {}

  /// In bytes.
  int64_t MemCapacity = 100 << 20;
  /// How many unreferenced handles a sweep leaves on the recycle list.
  int PersistUnusedCount = 10;

  /// Gives the handle the object that a recycled one has left, if any, and then `AddToCache`.
  void AddAssetToCache(const std::shared_ptr<LoadedAsset>& asset);
  /// Notes the visit, and caches the handle if it is `cacheable`. `InvalidCastError` for any other object.
  void AddToCache(const ReleaseList::Entry& object) override;

  /// Recycles handles while the cache is full, and sweeps the recycle list. When more than ten handles have been swept
  /// away since the last time, the engine unloads the assets that nothing holds.
  void CheckCapacity() override;
  bool isCacheFull() const override { return ObjectCache::isCacheFull() || getTotalAssetMem() > MemCapacity; }
  /// The first handle that only the cache holds and that has been idle for over 3 seconds; else the longest idle.
  int findOldestIndex() const override;
  int64_t getTotalAssetMem() const;

  /// Lets go of every handle, and has the engine unload the assets that nothing holds.
  void ClearCache();

  /// The recycled handles, oldest first.
  std::vector<std::shared_ptr<LoadedAsset>> recyceList() const;

 private:
  /// Counts up, so that it gives the order of recycling.
  using Ticket = uint64_t;
  using Recycled = std::map<Ticket, std::shared_ptr<LoadedAsset>>;

  static std::string KeyOf(const LoadedAsset& handle) { return handle.BundlePath + '\0' + handle.AssetName; }

  void Recycle(const std::shared_ptr<LoadedAsset>& handle);
  std::shared_ptr<LoadedAsset> TakeRecycled(Ticket ticket);
  /// Disposes the unreferenced handles but for the newest `spared`, and gives how many that was.
  int Sweep(int spared);
  void SetAside(Recycled::iterator entry);

  // The recycle list in two halves. A sweep can do nothing about a handle that is in use, and there may be thousands of
  // those; so each is set aside until it is disposed.
  Recycled to_sweep_;
  Recycled in_use_;
  std::unordered_map<std::string, std::vector<Ticket>> tickets_by_key_;
  Ticket last_ticket_ = 0;
  int remove_count_since_last_gc_ = 0;
};

}  // namespace RQFrame
