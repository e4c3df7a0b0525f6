#include "engine/bundles/UnusedAssets.h"

#include "base/ProcessWide.h"
#include "engine/bundles/AssetRequest.h"

namespace Engine {
namespace {

struct KeptAssets : LoadedObjects {};

}  // namespace

std::shared_ptr<Operation> UnusedAssets::Unload() {
  return New<AssetRequest>([] {
    UnloadNow();
    return LoadedObjects();
  });
}

// Letting go of all at once also frees those that only other unused assets held.
void UnusedAssets::UnloadNow() {
  LoadedObjects& kept = ProcessWide<KeptAssets>();
  const std::vector<std::weak_ptr<EngineObject>> candidates(kept.begin(), kept.end());
  std::exchange(kept, {}).clear();
  for (const auto& candidate : candidates) {
    if (auto survivor = candidate.lock()) kept.push_back(std::move(survivor));
  }
}

void UnusedAssets::Keep(std::shared_ptr<EngineObject> asset) { ProcessWide<KeptAssets>().push_back(std::move(asset)); }

}  // namespace Engine
