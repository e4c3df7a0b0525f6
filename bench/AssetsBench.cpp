/*
 * Measures how queued loads, repeated requests, database parsing and pool round trips scale with
 * size, and what an idle frame costs. Apart from the idle frame, a benchmark has a "/yardstick"
 * twin that does the same number of operations in smaller batches or beside fewer objects, so a
 * gap between the two is the price of size. The asset benchmarks share one static system, and
 * FreshSystem has to run before they load or request anything, since it empties that system and
 * opens the bundle again.
 */
#include <benchmark/benchmark.h>

#include "assets/database/RQAssetDatabase.h"
#include "assets/pools/SceneObjectPoolManager.h"
#include "bench/Allocations.h"
#include "engine/content/TextData.h"
#include "support/systems/AssetSystem.h"

namespace RQFrame {
namespace {

constexpr int kMostAssets = 10'000;
constexpr char kBundle[] = "texts.quab";

const std::vector<std::string>& Names() {
  // Built once, on the first call, which comes before a timed part or while the timer is paused,
  // so the making of the strings is not measured.
  static const auto names = [] {
    std::vector<std::string> made;
    for (int number = 0; number < kMostAssets; ++number) made.push_back("Text" + std::to_string(number));
    return made;
  }();
  return names;
}

/// The process's one asset system, with the bundle open and no handle left from an earlier benchmark.
const Testing::AssetSystem& FreshSystem() {
  static const Testing::AssetSystem system = [] {
    Time::UseSteppedClock();
    Testing::Files files;
    for (const std::string& name : Names()) files["bundles/texts.quab/" + name + ".txt"] = name;
    return Testing::AssetSystem(files);
  }();
  // The emptying comes before the bundle is opened, so that what the previous benchmark loaded is
  // gone and the bundle itself stays.
  system.Assets().UnloadAll();
  system.Assets().ClearCacheAssets();
  system.Assets().LoadResBundle(kBundle);
  system.FinishLoads();
  return system;
}

/// Loads as screens make them: cacheable, and retained by an owner.
void Load(int number, IReleaseList& owner, const AssetLoadCallback<TextData>& callback) {
  ResourceUtil::LoadTextDataAssetToReleaseList(kBundle, Names()[number], callback, &owner);
}

/// 10,000 loads in all, `Batch` of them queued in one frame and run to the end.
template <int Batch>
void Queue(benchmark::State& state) {
  int delivered = 0;
  const AssetLoadCallback<TextData> count = [&](const auto& data, const auto&) { delivered += data != nullptr; };
  for (auto _ : state) {
    // With a batch of 1,000 the rounds start at 0, 1,000 and so on up to 9,000. `Batch` has to
    // divide kMostAssets, or the last round would index past the end of Names().
    for (int first = 0; first < kMostAssets; first += Batch) {
      state.PauseTiming();
      const Testing::AssetSystem& system = FreshSystem();
      IReleaseList owner;
      state.ResumeTiming();
      for (int number = first; number < first + Batch; ++number) Load(number, owner, count);
      system.FinishLoads();
      // Still inside the timed part, so giving the assets back counts towards the cost of a load.
      ExtendReleaseList::DisposeReleaseList(&owner);
    }
  }
  // A null result, or a callback that has not run, leaves the sum short, and then the benchmark
  // reports an error instead of a time.
  if (delivered != state.iterations() * kMostAssets) state.SkipWithError("a load failed");
}

/// 10,000 requests in a frame, for each of `Loaded` assets in turn.
template <int Loaded>
void Hit(benchmark::State& state) {
  const Testing::AssetSystem& system = FreshSystem();
  // The owner is disposed of only after the loop, so it retains the assets for as long as they are
  // requested.
  IReleaseList owner;
  for (int number = 0; number < Loaded; ++number) Load(number, owner, nullptr);
  system.FinishLoads();

  const AssetLoadCallback<TextData> use = [](const auto& data, const auto&) { benchmark::DoNotOptimize(data.get()); };
  for (auto _ : state) {
    for (int request = 0; request < kMostAssets; ++request) {
      // The remainder walks round the loaded assets: with 100 of them, request 250 asks for
      // "Text50".
      system.Assets().LoadAsset(kBundle, Names()[request % Loaded], use);
    }
    Testing::RunFrames();
  }
  ExtendReleaseList::DisposeReleaseList(&owner);
}

void IdleFrame(benchmark::State& state) {
  FreshSystem();
  Bench::CountAllocations(state, [] { FrameLoop::Step(Testing::kFrameSeconds); });
}

/// 10,000 entries in all, in databases of `Bundles`.
template <int Bundles>
void ParseDatabase(benchmark::State& state) {
  std::string text = "ResourceVersion=1\n\nAndroid_v1|1\n\n";
  for (int number = 0; number < Bundles; ++number) {
    text += "prefab/" + Names()[number] + ".quab|305419896|000102030405060708090a0b0c0d0e0f\nPanel,2048|Icon,512\n";
  }
  FreshSystem();
  RQAssetDatabase database;
  for (auto _ : state) {
    // One read of 10,000 bundles, or ten reads of the same 1,000, into one database object.
    for (int read = 0; read < kMostAssets; read += Bundles) database.Load(text);
  }
}

/// One get and one release, beside `Idle` other copies.
template <int Idle>
void PoolRoundTrip(benchmark::State& state) {
  const auto original = SceneObject::CreateDetached("Bullet");
  const auto pools = Testing::Spawn<SceneObjectPoolManager>();
  pools->AllocPool(original->GetTransform(), nullptr, Idle);
  // What is taken goes straight back, so an iteration leaves as many objects lent out as it found.
  for (auto _ : state) pools->ReleaseObject(pools->GetObject(original->GetTransform()));
  DestroyNow(pools->GetSceneObject());
  Testing::RunFrames();
}

BENCHMARK(Queue<kMostAssets>)->Name("AssetQueue");
BENCHMARK(Queue<1'000>)->Name("AssetQueue/yardstick");
BENCHMARK(Hit<kMostAssets>)->Name("AssetHit");
BENCHMARK(Hit<100>)->Name("AssetHit/yardstick");
BENCHMARK(IdleFrame)->Name("AssetIdleFrame");
BENCHMARK(ParseDatabase<kMostAssets>)->Name("AssetDatabase");
BENCHMARK(ParseDatabase<1'000>)->Name("AssetDatabase/yardstick");
BENCHMARK(PoolRoundTrip<kMostAssets>)->Name("PoolRoundTrip");
BENCHMARK(PoolRoundTrip<1>)->Name("PoolRoundTrip/yardstick");

}  // namespace
}  // namespace RQFrame
