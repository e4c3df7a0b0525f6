/*
 * Checks how caches count references, choose what to evict and give an asset back later. The
 * fixture tests drive one AssetCache through Add, which moves the clock a little after each handle
 * so that visits have an order. Evicted handles pass to the recycle list, which Recycled reads;
 * from there a handle can be refilled, swept, or dropped once its asset is unloaded.
 */
#include <gmock/gmock.h>

#include "assets/caches/AssetCache.h"
#include "assets/caches/LRUCache.h"
#include "base/text/Format.h"
#include "engine/bundles/UnusedAssets.h"
#include "engine/content/TextData.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;

TEST(ObjectCacheTest, HoldsOneReferenceAndDropsTheOldest) {
  ObjectCache cache(2);
  const auto cached = [&] { return std::vector(cache.AutoReleaseList.begin(), cache.AutoReleaseList.end()); };
  const auto a = New<RQObject>(), b = New<RQObject>(), c = New<RQObject>();
  // Adding a again takes no second reference and does not make it newer, so it is still the one
  // dropped for c.
  for (const auto& object : {a, b, a}) cache.AddToCache(object);
  cache.removeFromCache(c);
  EXPECT_THAT((std::array{a->RefCount, b->RefCount, c->RefCount}), ElementsAre(1, 1, 0));

  cache.AddToCache(c);
  EXPECT_THAT(cached(), ElementsAre(b, c));
  EXPECT_TRUE(a->IsDisposed());

  // Room is made before the add: at capacity 0 both b and c go, yet the new object stays.
  cache.Capacity = 0;
  cache.AddToCache(a);
  EXPECT_THAT(cached(), ElementsAre(a));
}

class AssetCacheTest : public Test {
 protected:
  /// Adds a loaded handle, a moment after the one before. The engine keeps its asset, as it does a bundle's.
  std::shared_ptr<LoadedAsset> Add(int number, bool cacheable = true) {
    const auto handle = New<LoadedAsset>("b", Concat(number), cacheable);
    handle->SetAsset(New<TextData>());
    UnusedAssets::Keep(handle->GetAssetObject());
    cache_->AddAssetToCache(handle);
    Time::Spend(0.01);
    return handle;
  }

  std::vector<std::string> Recycled() const {
    std::vector<std::string> names;
    for (const auto& handle : cache_->recyceList()) names.push_back(handle->AssetName);
    return names;
  }

  TestSystem system_;
  std::shared_ptr<AssetCache> cache_ = New<AssetCache>();
};

TEST_F(AssetCacheTest, EvictsAnIdleHandleThatOnlyItHoldsBeforeTheLongestUnvisited) {
  std::vector<std::shared_ptr<LoadedAsset>> handles;
  for (int number = 0; number < 40; ++number) handles.push_back(Add(number));
  EXPECT_EQ(Add(99, false)->RefCount, 0);

  // This visit makes 0 the newest of the 40 held, so the next handle pushes out 1.
  cache_->AddAssetToCache(handles[0]);
  Add(40);
  EXPECT_THAT(Recycled(), ElementsAre("1"));

  // Handle 2 is now the longest unvisited, but a second holder protects it, so 3 goes instead.
  ExtendRefCount::Retain(handles[2]);
  Time::Spend(3.0);
  cache_->AddAssetToCache(handles[0]);
  Add(41);
  EXPECT_THAT(Recycled(), ElementsAre("1", "3"));
}

TEST_F(AssetCacheTest, MeasuredMemoryCountsTooAndIsTestedBeforeTheAdd) {
  const auto first = Add(0), second = Add(1);
  // The sum, 4294967294, does not fit a 32-bit int. One such handle alone is still too much, so
  // both go, while 2 stays because its own add comes after the test.
  first->MemorySize = second->MemorySize = INT32_MAX;
  Add(2);
  EXPECT_THAT(Recycled(), ElementsAre("0", "1"));
}

TEST_F(AssetCacheTest, ANewHandleTakesARecycledAssetBackWhileThatExists) {
  cache_->Capacity = 1;
  const std::weak_ptr asset = Add(0)->GetAssetObject();
  Add(1);
  Add(2);
  const auto refilled = New<LoadedAsset>("b", "0", false);
  cache_->AddAssetToCache(refilled);
  EXPECT_EQ(refilled->GetAssetObject(), asset.lock());
  EXPECT_THAT(Recycled(), ElementsAre("1"));

  // Asset 1 is destroyed here, so its entry leaves the list and only the newly evicted 2 remains.
  UnusedAssets::UnloadNow();
  Add(3);
  EXPECT_THAT(Recycled(), ElementsAre("2"));
}

TEST_F(AssetCacheTest, SweepsSpareTheTenNewestAndTheEleventhRemovalUnloads) {
  const LogCapture log;
  cache_->Capacity = 1;
  const auto in_use = Add(0);
  ExtendRefCount::Retain(in_use);
  const std::weak_ptr swept = Add(1)->GetAssetObject();
  // Handles 0 to 20 are evicted. The sweep removes 1 to 10, sparing the ten newest and 0, which is
  // still in use; ten removals do not yet unload anything.
  for (int number = 2; number <= 21; ++number) Add(number);
  RunFrames();
  EXPECT_THAT(Recycled(), AllOf(SizeIs(11), Contains("0"), Contains("11"), Contains("20")));
  EXPECT_FALSE(swept.expired());
  EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("[AssetCache]"))));

  // Once released, it is swept in its old place: as the oldest.
  ExtendRefCount::Release(in_use);
  // Evicting 21 makes twelve entries. Sweeping 0 and 11 leaves ten and raises the removals from 10
  // to 12.
  Add(22);
  EXPECT_THAT(Recycled(), AllOf(SizeIs(10), Contains("12"), Contains("21")));
  EXPECT_TRUE(log.Contains("removeCountSinceLastGC:12"));
  RunFrames();
  EXPECT_TRUE(swept.expired());
}

TEST_F(AssetCacheTest, ClearingLeavesOnlyWhatOthersHold) {
  const auto held = Add(0);
  ExtendRefCount::Retain(held);
  const std::weak_ptr asset = Add(1)->GetAssetObject();
  cache_->ClearCache();
  RunFrames();

  EXPECT_THAT(cache_->AutoReleaseList, IsEmpty());
  EXPECT_THAT(Recycled(), ElementsAre("0"));
  EXPECT_TRUE(held->IsLoaded() && asset.expired());
}

TEST(LRUCacheTest, HandsTheLeastRecentlyTouchedToItsHandler) {
  struct Handler : LRUCache<int>::ICacheHandler {
    void ReleaseItem(int value) override { Released.push_back(value); }
    int MaxCount() const override { return Limit; }
    std::vector<int> Released;
    int Limit = 3;
  } handler;
  LRUCache<int> cache(handler);
  for (const int item : {1, 2, 3, 1, 4}) cache.Touch(item);
  EXPECT_THAT(handler.Released, ElementsAre(2));

  cache.Remove(3);
  // A limit of 0 means no limit: 1 and 4 are left, and three more make 5. The removed 3 was never
  // handed to the handler.
  handler.Limit = 0;
  for (const int item : {5, 6, 7}) cache.Touch(item);
  EXPECT_EQ(cache.Count(), 5);
  EXPECT_THAT(handler.Released, ElementsAre(2));
}

}  // namespace
}  // namespace RQFrame
