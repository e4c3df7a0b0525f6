/*
 * Holds the one configuration object of the process and the choice of class that it is made from.
 * Binding records a factory with its rank, and `Instance` runs the recorded factory when there is
 * no object yet. A binding that comes later changes the record but not the object already made.
 */
#include "foundation/config/RQFrameConfig.h"

#include <filesystem>

#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/text/Text.h"
#include "engine/app/Application.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

struct Choice {
  std::mutex Mutex;
  int Rank = PriorityBase::kRank;
  std::shared_ptr<RQFrameConfig> (*Factory)() = &New<RQFrameConfig>;
  std::shared_ptr<RQFrameConfig> Instance;
};

}  // namespace

std::shared_ptr<RQFrameConfig> RQFrameConfig::Instance() {
  Choice& choice = ProcessWide<Choice>();
  const std::scoped_lock lock(choice.Mutex);
  // The factory runs with the lock held, and the mutex is not recursive: a configuration's
  // constructor must not call `Instance` or bind a class.
  if (!choice.Instance) choice.Instance = choice.Factory();
  return choice.Instance;
}

void RQFrameConfig::SetInstance(std::shared_ptr<RQFrameConfig> config) {
  Choice& choice = ProcessWide<Choice>();
  const std::scoped_lock lock(choice.Mutex);
  // After the swap the parameter owns the old configuration, which is therefore let go after the
  // lock. Setting null makes the next `Instance` build a new object.
  choice.Instance.swap(config);
}

bool RQFrameConfig::BindAt(int rank, std::shared_ptr<RQFrameConfig> (*factory)()) {
  Choice& choice = ProcessWide<Choice>();
  const std::scoped_lock lock(choice.Mutex);
  // On a tie the class bound first stays, and a binding at rank 0 is refused because the rank
  // starts there.
  if (rank <= choice.Rank) return false;
  choice.Rank = rank;
  choice.Factory = factory;
  return true;
}

std::string RQFrameConfig::GetPath(const std::string& defaut, const std::string& pathKey) {
  try {
    if (KeyValueStore::HasKey(pathKey)) return KeyValueStore::GetString(pathKey);
    KeyValueStore::SetString(pathKey, defaut);
    KeyValueStore::Save();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  return defaut;
}

std::string RQFrameConfig::AppStoragePath() const {
  std::unique_lock lock(storage_mutex_);
  if (!storage_path_.empty()) return storage_path_;

  const std::string wanted = Application::PersistentDataPath() + "/local/";
  try {
    CreateFolder(wanted);
    return storage_path_ = wanted;
  } catch (const IOError& error) {
    // The fallback is stored as well, so this object does not try the wanted folder again. The
    // local copy is there because the member may not be read once the lock is released.
    const std::string fallback = storage_path_ = Application::TemporaryCachePath() + "/";
    lock.unlock();  // the log asks for this very path
    Log::Exception(error, "创建目录失败：" + wanted);
    return fallback;
  }
}

std::string RQFrameConfig::GetStreamingAssetsPathToUrl() const { return Application::StreamingAssetsPath(); }

std::string RQFrameConfig::EditorResBundleFileRelativePath() const {
  return Replace(std::filesystem::current_path().string(), "\\", "/");
}

}  // namespace RQFrame
