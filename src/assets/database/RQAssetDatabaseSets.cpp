// The database's additional and cloud sets.

#include <sys/stat.h>

#include <algorithm>

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/AdditionalBundles.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

// 100 / 5 * 4 gives 80, so a trim at the limit takes 20 sets away.
constexpr int32_t kSetsAfterTrim = RQAssetDatabase::MAX_CACHE_FILE_COUNT / 5 * 4;

/// Applies `change` to each entry of the set, and then has the bundle table forget their names.
void ChangeEach(const AdditionalBundles& set, const auto& change) {
  // The names are gathered along the way and passed on only after the last change, so that
  // whatever the bundle table looks up next comes from the finished tables.
  std::vector<std::string> names;
  for (const auto& [name, entry] : set.dictOfDesc()) {
    change(name, *entry);
    names.push_back(name);
  }
  ResBundleManager::ClearLoadedState(names);
}

void Attach(AdditionDescs& attached, const AdditionalBundles& set, const char* duplicate_error) {
  ChangeEach(set, [&](const std::string& name, const RQResbundleAdditionDesc& entry) {
    // try_emplace leaves an entry that is there untouched, so the set attached first keeps the
    // name.
    if (!attached.try_emplace(name, entry.Clone()).second) Log::Error(duplicate_error + name);
  });
}

void Detach(AdditionDescs& attached, const AdditionalBundles& set, const char* absence_warning) {
  ChangeEach(set, [&](const std::string& name, const RQResbundleAdditionDesc&) {
    // Entries are matched by name alone, whichever set they came from.
    if (attached.erase(name) == 0) Log::Warning(absence_warning + name);
  });
}

void Update(AdditionDescs& attached, const AdditionalBundles& set) {
  // Names that the set no longer has are not removed; they stay attached until they are detached.
  ChangeEach(set, [&](const std::string& name, const auto& entry) { attached.insert_or_assign(name, entry.Clone()); });
}

/// The folder of each database file below `root`, the least recently read first. The root itself is no set.
std::vector<std::string> ListStoredSets(const std::string& root) {
  // Tuples compare from left to right, so the sort goes by seconds, then nanoseconds, and settles
  // ties by the folder's path.
  std::vector<std::tuple<time_t, long, std::string>> by_access;
  for (const std::string& file : ListFiles(root, Depth::AllLevels)) {
    struct stat status{};
    // A file whose status cannot be read, for example because it has gone since the listing, is
    // left out instead of failing the whole list.
    if (!file.ends_with(RQAssetDatabase::kFileName) || stat(file.c_str(), &status) != 0) continue;
    if (FolderOf(file) + "/" == root) continue;
    by_access.emplace_back(status.st_atim.tv_sec, status.st_atim.tv_nsec, FolderOf(file));
  }
  std::ranges::sort(by_access);

  std::vector<std::string> folders;
  for (const auto& [seconds, nanoseconds, folder] : by_access) folders.push_back(folder);
  return folders;
}

}  // namespace

void RQAssetDatabase::AttachAdditionalBundles(const AdditionalBundles& set) {
  Attach(additional_, set, "[RQAssetDatabase] AttachAdditionalBundles 重复的Additional资源：");
}

void RQAssetDatabase::AttachCloudBundles(const AdditionalBundles& set) {
  Attach(cloud_, set, "[RQAssetDatabase] AttachCloudBundles 重复的cloud资源：");
}

void RQAssetDatabase::DetachAdditionalBundles(const AdditionalBundles& set) {
  Detach(additional_, set, "[RQAssetDatabase] DetachAdditionalBundles Detach Additional失败：");
}

void RQAssetDatabase::DetachCloudBundles(const AdditionalBundles& set) {
  Detach(cloud_, set, "[RQAssetDatabase] DetachAdditionalBundles Detach Cloud失败：");
}

void RQAssetDatabase::UpdateAdditionalBundles(const AdditionalBundles& set) { Update(additional_, set); }

void RQAssetDatabase::UpdateCloudBundles(const AdditionalBundles& set) { Update(cloud_, set); }

std::string RQAssetDatabase::GetCloudResBundleRootPath() {
  const auto config = RQFrameConfig::Instance();
  const bool is_on_phone = Application::IsMobilePlatform() && !Application::IsEditor();
  // The phone's data path gets its slash here, while the configured storage path is used as it
  // stands and so has to end in one.
  const std::string storage = is_on_phone ? Application::PersistentDataPath() + "/" : config->AppStoragePath();
  return storage + config->CloudResBundleFolder() + "/";
}

std::shared_ptr<RQResbundleAdditionDesc> RQAssetDatabase::GetCloudResbundleDesc(const std::string& name) {
  if (auto attached = Find(cloud_, name)) return attached;

  AdditionalBundles set(GetCloudResBundleRootPath(), name);
  const std::string bundle_file = AdditionalBundles::CombinePath(set.GetAdditionalFolder(), name);
  const std::string database_file = AdditionalBundles::CombinePath(set.GetAdditionalFolder(), kFileName);
  // Both files are required, since a database without its bundle would describe something that
  // cannot be loaded. A miss is not remembered, so a set that is stored later is found by the next
  // call.
  if (!FileExists(bundle_file) || !FileExists(database_file)) return nullptr;

  Log::InfoToFile("[RQAssetDatabase] GetAdditionResbundleDesc add ab from local: " + bundle_file);
  set.Load();
  // Attaching clones the entries, so the local set may go out of scope afterwards.
  AttachCloudBundles(set);
  // Looked up again because the set's database decides which names were attached; if it does not
  // list this one, the result is null.
  return Find(cloud_, name);
}

void RQAssetDatabase::ClearLocalStorageCloudDescCache() {
  const std::string root = GetCloudResBundleRootPath();
  CreateFolder(root);
  // The folders are listed only on the first call. Later calls just count up, which spares a walk
  // through the whole tree for each stored set.
  if (cache_file_count_ < 0) {
    cache_file_count_ = static_cast<int32_t>(ListStoredSets(root).size());
    EngineLog::Info(Concat(root, "目录下ab包的数量为：", cache_file_count_));
  }
  if (++cache_file_count_ < MAX_CACHE_FILE_COUNT) return;

  std::vector<std::string> oldest = ListStoredSets(root);
  // At a count of 100 the first 100 - 80 = 20 folders are kept in the list for deletion. The
  // minimum matters when fewer folders exist than were counted: resize would otherwise pad the
  // list with empty paths.
  oldest.resize(std::min<size_t>(oldest.size(), cache_file_count_ - kSetsAfterTrim));
  // Each folder has its own Try, so one that cannot be deleted does not keep the rest from going.
  for (const std::string& folder : oldest) Log::Try([&] { DeleteFolder(folder); });
  cache_file_count_ = kSetsAfterTrim;
  // This has to follow the deletions, because it recognises the entries to drop by their missing
  // folders.
  ClearMemoryCloudDescCache();
}

void RQAssetDatabase::ClearMemoryCloudDescCache() {
  const std::string root = GetCloudResBundleRootPath();
  // Erasing inside the loop would invalidate the iterator that the loop stands on, so the names
  // are collected first.
  std::vector<std::string> gone;
  for (const auto& [name, entry] : cloud_) {
    const std::string& folder = entry->bundleBaseUrl;
    // Redirects without a bundle have nothing stored that could vanish, and sets outside the cloud
    // root are not subject to the trimming, so both stay attached.
    if (entry->bundleDesc && folder.starts_with(root) && !FolderExists(folder)) gone.push_back(name);
  }
  for (const std::string& name : gone) cloud_.erase(name);
  ResBundleManager::ClearLoadedState(gone);
}

}  // namespace RQFrame
