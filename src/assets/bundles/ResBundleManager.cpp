/*
 * Keeps the process-wide table of bundles and counts the requests for each. A request enters a
 * name as pending, together with its dependencies; each frame, ended requests are moved to loaded
 * or failed, and then the waiting operations are ticked. An operation sees its bundle as loaded
 * only once the recorded dependencies are loaded too. The table is keyed by names after variant
 * remapping, so callers must go on with the name that `LoadResBundle` returns. Missing-bundle
 * handlers can re-enter this code and change the table, which is why several steps copy or look up
 * again.
 */
#include "assets/bundles/ResBundleManager.h"

#include <algorithm>
#include <unordered_map>

#include "assets/database/RQAssetDatabase.h"
#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "engine/EngineLog.h"
#include "engine/bundles/SceneLoading.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

using Names = ResBundleManager::Names;
using Request = std::shared_ptr<RQBundleCreateRequestProxy>;

struct PendingBundle {
  Request Proxy;
  // Starts at one for the request that created the entry, and becomes the loaded bundle's
  // reference count.
  int32_t RequestCount = 1;
};

/// A name is in at most one of `Loaded`, `Pending` and `Errors`.
struct BundleTable {
  std::unordered_map<std::string, std::shared_ptr<LoadedResBundle>> Loaded;
  OrderedMap<std::string, PendingBundle> Pending;
  std::unordered_map<std::string, std::optional<std::string>> Errors;
  std::unordered_map<std::string, Names> Dependencies;  // no list is empty
  std::vector<std::shared_ptr<ResBundleLoadOperation>> Operations;
};

BundleTable& Table() { return ProcessWide<BundleTable>(); }

// The reference points into the table, so copy the list before doing anything that may record or
// erase dependencies.
const Names& RecordedDependencies(const std::string& name) {
  static const Names none;
  const auto found = Table().Dependencies.find(name);
  return found == Table().Dependencies.end() ? none : found->second;
}

// Looks at this bundle alone. A name that the table does not know gives a status that is neither
// loaded, failed nor pending.
BundleStatus OwnStatusOf(const std::string& name) {
  const BundleTable& table = Table();
  if (const auto loaded = table.Loaded.find(name); loaded != table.Loaded.end()) return {.Loaded = loaded->second};
  if (const auto error = table.Errors.find(name); error != table.Errors.end()) return {.Error = error->second};
  return {.IsPending = table.Pending.contains(name)};
}

/// False when the bundle is neither loaded nor pending.
bool CountRequest(const std::string& name) {
  BundleTable& table = Table();
  if (const auto loaded = table.Loaded.find(name); loaded != table.Loaded.end()) {
    ++loaded->second->m_ReferencedCount;
  } else if (const auto pending = table.Pending.find(name); pending != table.Pending.end()) {
    ++pending->second.RequestCount;
  } else {
    return false;
  }
  return true;
}

// Counts on an existing entry where it can. The lookup of the address may run a handler, so the
// count is tried again afterwards; otherwise a new entry would replace the handler's and lose its
// requests.
void CountOrStartRequest(const std::string& name, bool is_manifest) {
  if (CountRequest(name)) return;
  BundleLocation location;
  const std::string url = ResBundleManager::GetResBundleUrl(name, location);
  if (CountRequest(name)) return;  // a missing-bundle handler has asked for it meanwhile

  const RQAssetDatabase& database = *RQAssetDatabase::Instance();
  const Request proxy = is_manifest
                            ? ResBundleManager::CreateBundleManifestRequest(url)
                            : ResBundleManager::CreateBundleRequest(url, database.GetResBundleHash(name, location),
                                                                    database.GetResBundleCRC(name, location));
  // Asking again for a failed bundle is a fresh try, and the old error must go to keep the name in
  // one map only.
  Table().Errors.erase(name);
  Table().Pending[name] = {.Proxy = proxy};
}

/// What the manifests say. A bundle that an update left unchanged may depend on one that it changed, whose own needs
/// only the external manifest knows.
Names ListDependencies(const std::string& name, BundleLocation location) {
  const auto& internal = ResBundleManager::ResBundleManifestObject;
  const auto& external = ResBundleManager::ResBundleManifestObjectExternal;
  // The external manifest is enough for a bundle that comes from outside, and is the only choice
  // when there is no internal one.
  if (external && (!internal || location == BundleLocation::External)) return external->GetAllDependencies(name);

  Names names = internal ? internal->GetAllDependencies(name) : Names();
  // `listed` is fixed before the walk, so names added on the way are not expanded themselves. If
  // the internal list is {a, b} and the external manifest gives {c} for a and {a, d} for b, the
  // result is {a, b, c, d}. The walk goes by index because adding may move the elements.
  for (size_t index = 0, listed = external ? names.size() : 0; index < listed; ++index) {
    for (const std::string& further : external->GetAllDependencies(names[index])) {
      if (further != name && std::ranges::count(names, further) == 0) names.push_back(further);
    }
  }
  return names;
}

/// The last resort for a request that gave no bundle.
std::shared_ptr<Bundle> LoadWithinCall(const std::string& name) {
  // Asks for the address afresh and reads without a CRC check, blocking until the file is open.
  const std::string path = ResBundleManager::GetResBundleUrl(name);
  if (!FileExists(path)) {
    Log::InfoToFile("[LoadedResBundle]Update Not Exists filePath:" + path);
    return nullptr;
  }
  Log::InfoToFile("[LoadedResBundle]Update Exists filePath:" + path);
  return RQUtil::LoadFromFile(path, 0);
}

/// Moves a name from pending to loaded or, without a bundle, to failed; unless its request has been dropped meanwhile.
void Settle(const std::string& name, const Request& proxy, std::shared_ptr<Bundle> bundle,
            std::optional<std::string> error) {
  BundleTable& table = Table();
  const auto pending = table.Pending.find(name);
  // A name may have been cleared and requested again meanwhile. Comparing the proxies keeps an old
  // result from settling the new request.
  if (pending == table.Pending.end() || pending->second.Proxy != proxy) return;

  if (bundle) {
    // Requests that came in while the bundle was pending are carried over: three of them give a
    // reference count of three.
    table.Loaded[name] = std::make_shared<LoadedResBundle>(std::move(bundle), pending->second.RequestCount);
  } else {
    table.Errors[name] = std::move(error);
  }
  table.Pending.erase(pending);
  proxy->Dispose();
}

void Collect(const std::string& name, const Request& proxy) {
  // Tested first, because a failed download has no bundle to ask for and its own error text should
  // be kept.
  if (proxy->IsError()) return Settle(name, proxy, nullptr, proxy->Error());

  auto bundle = proxy->resBundle();
  if (!bundle) {
    Log::Error(Format("[ResBundleManager] load resbundle {0} is null ... ;   progress :{1}", name, proxy->progress()));
    // The name stays pending with the same proxy, and a later frame collects it again.
    if (proxy->RetryLoad()) return;
    Log::Try([&] { bundle = LoadWithinCall(name); });
  }
  // The text is used only if there is still no bundle.
  Settle(name, proxy, std::move(bundle), " resbundle null... ");
}

// From a list of their own, since a missing-bundle handler may change the table.
void CollectEndedRequests() {
  // Holding the proxies here keeps them alive even if a handler drops their entries from the
  // table.
  std::vector<std::pair<std::string, Request>> ended;
  for (const auto& [name, pending] : Table().Pending) {
    if (pending.Proxy->IsError() || pending.Proxy->isDone()) ended.emplace_back(name, pending.Proxy);
  }
  for (const auto& [name, proxy] : ended) Collect(name, proxy);
}

// By index, since operations that are added during the walk belong to it.
void TickOperations() {
  auto& operations = Table().Operations;
  for (size_t index = 0; index < operations.size(); ++index) {
    // Finished operations are only blanked, so the indexes stay valid during the walk; the erase
    // afterwards closes the gaps.
    if (!operations[index]->Update()) operations[index] = nullptr;
  }
  std::erase(operations, nullptr);
}

}  // namespace

RQ_CLASS(ResBundleManager, RQBehaviour);

void ResBundleManager::OnFrame() {
  // Before the ticks, so that an operation can start in the same frame in which its bundle
  // arrives.
  CollectEndedRequests();
  TickOperations();
}

void ResBundleManager::Track(std::shared_ptr<ResBundleLoadOperation> operation) {
  Table().Operations.push_back(std::move(operation));
}

// Manifests skip both the variant remapping and the dependencies, since those need a manifest to
// be there already.
std::string ResBundleManager::LoadResBundle(const std::string& name, bool is_loading_manifest) {
  std::string used = is_loading_manifest ? name : RemapVariantName(name);
  const bool was_loaded = LoadResBundleInternal(used, is_loading_manifest);
  // A bundle that came as another's dependency has no list of its own yet.
  if (!is_loading_manifest && (!was_loaded || RecordedDependencies(used).empty())) LoadDependencies(used);
  return used;
}

// Tells whether the bundle was loaded before this call. If so, its recorded dependencies are
// counted as well: with B and C recorded for A, another request for A raises all three by one. For
// a bundle still pending, `LoadResBundle` does that through `LoadDependencies`.
bool ResBundleManager::LoadResBundleInternal(const std::string& name, bool is_loading_manifest) {
  const bool is_loaded = Table().Loaded.contains(name);
  CountOrStartRequest(name, is_loading_manifest);
  if (!is_loaded) return false;
  // Walks a copy, because starting a request may run a handler that changes the recorded list.
  for (const std::string& dependency : Names(RecordedDependencies(name))) CountOrStartRequest(dependency, false);
  return true;
}

void ResBundleManager::LoadDependencies(const std::string& name) {
  for (const std::string& dependency : GetResBundleDependencies(name).value_or(Names())) {
    LoadResBundleInternal(dependency, false);
  }
}

// Also records the list, on which `StatusOf` and the unloading rely. Nothing means that no
// manifest is there; an empty list means that the bundle needs no others.
std::optional<Names> ResBundleManager::GetResBundleDependencies(const std::string& name) {
  if (!ResBundleManifestObject && !ResBundleManifestObjectExternal) {
    EngineLog::Error(
        "[ResBundleManager] GetResBundleDependencies Error Please initialize ResBundleManifest by calling "
        "ResBundleManager.Initialize resBundleName: " +
        name);
    return std::nullopt;
  }

  BundleLocation location;
  // Called for `location`, which decides between the manifests; the address itself is not needed.
  GetResBundleUrl(name, location);
  Names names;
  for (const std::string& dependency : ListDependencies(name, location)) {
    if (!dependency.empty()) names.push_back(RemapVariantName(dependency));
  }
  // Erasing instead of storing an empty list keeps the table's rule and clears what an earlier
  // manifest may have recorded.
  if (names.empty()) {
    Table().Dependencies.erase(name);
  } else {
    Table().Dependencies[name] = names;
  }
  return names;
}

Request ResBundleManager::CreateBundleManifestRequest(const std::string& url) {
  return RQUtil::LoadFromFileAsync(url, 0);
}

Request ResBundleManager::CreateBundleRequest(const std::string& url, const Hash128&, uint32_t crc) {
  return RQUtil::LoadFromFileAsync(url, crc);
}

// Falls back to the default bundle's path when an additional bundle is described but has no
// description of its own.
std::string ResBundleManager::GetRealBundleName(const std::string& name) {
  const auto addition = RQAssetDatabase::Instance()->GetAdditionResbundleDesc(name);
  return addition && !addition->bundleDesc ? addition->defaultBundlePath : name;
}

bool ResBundleManager::CheckResBundleExist(const std::string& name) {
  return RQAssetDatabase::Instance()->GetResbundleDescAuto(name) != nullptr;
}

// Merges the bundle's status with those of its dependencies. One that is neither loaded nor
// pending decides at once, while a pending one is only noted, as a later one may have failed. With
// A loaded, B pending and C failed, the answer is C's error.
BundleStatus ResBundleManager::StatusOf(const std::string& name) {
  BundleStatus status = OwnStatusOf(name);
  if (!status.Loaded) return status;
  for (const std::string& dependency : RecordedDependencies(name)) {
    BundleStatus needed = OwnStatusOf(dependency);
    if (needed.Loaded) continue;
    if (!needed.IsPending) return needed;
    status = std::move(needed);
  }
  return status;
}

// While the bundle or a dependency is pending, both the result and the error are empty.
std::shared_ptr<LoadedResBundle> ResBundleManager::GetLoadedResBundle(const std::string& name,
                                                                      std::optional<std::string>& error) {
  const BundleStatus status = StatusOf(name);
  error = status.Error;
  return status.Loaded;
}

// Ignores the dependencies, so it can give a bundle for which `GetLoadedResBundle` still gives
// null.
std::shared_ptr<LoadedResBundle> ResBundleManager::GetLoadedResBundleInternal(const std::string& name,
                                                                              std::optional<std::string>& error) {
  const BundleStatus status = OwnStatusOf(name);
  error = status.Error;
  return status.Loaded;
}

std::shared_ptr<ResBundleLoadAssetOperation> ResBundleManager::LoadAssetAsync(const std::string& bundle_name,
                                                                              const std::string& asset_name,
                                                                              const Type& type) {
  GetResBundleUrl(bundle_name);  // reports a missing download even when the bundle is loaded
  // Waits under the returned name, as remapping may have turned `bundle_name` into another
  // variant.
  const auto operation = New<ResBundleLoadAssetOperationFull>(LoadResBundle(bundle_name), asset_name, type);
  Track(operation);
  return operation;
}

std::shared_ptr<ResBundleLoadAssetOperation> ResBundleManager::LoadAllAssetAsync(const std::string& bundle_name,
                                                                                 const std::string& asset_name,
                                                                                 const Type& type) {
  const auto operation = New<ResBundleLoadAllAssetOperation>(LoadResBundle(bundle_name), asset_name, type);
  Track(operation);
  return operation;
}

std::shared_ptr<ResBundleLoadOperation> ResBundleManager::LoadLevelAsync(const std::string& bundle_name,
                                                                         const std::string& level_name,
                                                                         bool is_additive) {
  const auto operation = New<ResBundleLoadLevelOperation>(LoadResBundle(bundle_name), level_name, is_additive);
  Track(operation);
  return operation;
}

// Takes its texts by value because the routine outlives the call. If the bundle fails, the routine
// ends without loading a scene and without an error of its own.
Steps ResBundleManager::LoadLevelSync(std::string bundle_name, std::string level_name, bool is_additive) {
  const std::string name = LoadResBundle(ToLower(bundle_name));
  while (StatusOf(name).IsPending) co_yield nullptr;
  if (GetLoadedResBundle(name)) {
    SceneLoading::Load(ToLower(level_name), is_additive ? SceneMode::Add : SceneMode::Replace);
  }
  co_yield nullptr;
}

// Starts no request and does no remapping: the bundle must already be loaded, with its
// dependencies, under exactly this name.
std::shared_ptr<EngineObject> ResBundleManager::LoadAssetSync(const std::string& bundle_name,
                                                              const std::string& asset_name, const Type& type) {
  if (const auto loaded = GetLoadedResBundle(bundle_name)) return loaded->m_ResBundle->LoadAsset(asset_name, type);
  Log::Warning(Format("[ResBundleManager] asset bundle path {0}  not existed in  ResBundleManager", bundle_name));
  return nullptr;
}

void ResBundleManager::UnloadResBundle(const std::string& name) {
  UnloadResBundleInternal(name);
  UnloadDependencies(name);
}

// The count stops at one and the bundle stays open: from three, repeated calls give two, one and
// one again. Pending bundles are not touched.
void ResBundleManager::UnloadResBundleInternal(const std::string& name) {
  const auto loaded = OwnStatusOf(name).Loaded;
  if (loaded && loaded->m_ReferencedCount > 1) --loaded->m_ReferencedCount;
}

void ResBundleManager::UnloadDependencies(const std::string& name) {
  for (const std::string& dependency : RecordedDependencies(name)) UnloadResBundleInternal(dependency);
}

// Pending requests stay in the table and still become loaded when they end.
void ResBundleManager::UnloadAllResBundle() {
  for (const auto& [name, loaded] : Table().Loaded) loaded->m_ResBundle->Unload();
  Table().Loaded.clear();
  Table().Dependencies.clear();
}

void ResBundleManager::UnloadResBundleMananger() { Table().Errors.clear(); }

// Forgets the names without closing the engine's bundles, so a caller that wants them closed must
// call `Unload` first. Once the pending entry is gone, `Settle` ignores a result that is already
// being collected.
void ResBundleManager::ClearLoadedState(const Names& names) {
  BundleTable& table = Table();
  for (const std::string& name : names) {
    table.Errors.erase(name);
    table.Loaded.erase(name);
    table.Dependencies.erase(name);
    if (table.Pending.contains(name)) table.Pending.at(name).Proxy->Dispose();
    table.Pending.erase(name);
  }
}

// Does nothing while the bundle or one of its recorded dependencies is not loaded. The
// dependencies themselves stay open, with their counts unchanged.
void ResBundleManager::ClearLoadedBundle(const std::string& name) {
  const auto loaded = IsBlank(name) ? nullptr : GetLoadedResBundle(name);
  if (!loaded) return;
  loaded->m_ResBundle->Unload();
  ClearLoadedState({name});
}

}  // namespace RQFrame
