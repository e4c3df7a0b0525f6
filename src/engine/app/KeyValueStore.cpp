/*
 * Keeps typed settings in memory and mirrors them in a JSON file. Every read, edit and save goes
 * through WithStore, which takes the lock and first loads the file if the storage path has changed
 * since the last call. Edits only touch the map and set a flag; Save writes the whole map when
 * that flag is set. Reload merely forgets the path, which makes the next access load again.
 */
#include "engine/app/KeyValueStore.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/text/NumberText.h"
#include "base/values/Json.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"

namespace Engine {
namespace {

using Setting = std::variant<int32_t, float, std::string>;
using Settings = std::map<std::string, Setting>;

// A float is kept as text inside an object, because a JSON number cannot be NaN or infinite.
constexpr const char* kFloat = "float";

// A float becomes an object with its text under "float", while integers and texts are written as
// plain JSON values. The shape alone tells FromJson which kind to restore, so a float of 2 does
// not come back as an integer.
Json ToJson(const Setting& setting) {
  if (const auto* number = std::get_if<float>(&setting)) return {{kFloat, NumberText(*number)}};
  return std::visit([](const auto& value) { return Json(value); }, setting);
}

Setting FromJson(const Json& json) {
  if (json.is_object()) return Parse<float>(json.at(kFloat).get<std::string>());
  if (json.is_string()) return json.get<std::string>();
  return json.get<int32_t>();
}

// A missing file is a normal first run and gives an empty map without a log entry. One unreadable
// value fails the whole load: the entries read before it are dropped too.
Settings ReadSettings(const std::string& path) {
  if (!FileExists(path)) return {};
  try {
    Settings settings;
    const Json json = Json::parse(ReadFileText(path));
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) settings[key] = FromJson(value);
    return settings;
  } catch (const std::exception& error) {
    EngineLog::Error("The key-value store " + path + " cannot be read and starts empty: " + error.what());
    return {};
  }
}

struct Store {
  std::recursive_mutex Mutex;  // a listener of the log may come back here
  std::string Path;            // of the file that `Values` came from
  Settings Values;
  bool Changed = false;
};

/// Runs `use` under the lock, on the settings of the present storage folder.
auto WithStore(const auto& use) {
  Store& store = ProcessWide<Store>();
  const std::scoped_lock lock(store.Mutex);
  if (std::string path = KeyValueStore::FilePath(); store.Path != path) {
    // The path is set before the file is read, because a failed read writes to the log. A log
    // listener that then uses the store finds the path up to date and does not start the same read
    // again.
    store.Path = std::move(path);
    store.Values = ReadSettings(store.Path);
    // Unsaved changes belong to the former folder and are dropped here, so call Save before
    // switching folders.
    store.Changed = false;
  }
  return use(store);
}

template <class T>
T Get(const std::string& key, T fallback) {
  return WithStore([&](Store& store) {
    const auto found = store.Values.find(key);
    // get_if gives null when the key holds another kind, so a text under "volume" makes GetInt
    // return its fallback although HasKey is true.
    const T* value = found == store.Values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  });
}

// Marks the store as changed without comparing, so deleting an absent key or setting an equal
// value also leads to a write.
void Change(const auto& edit) {
  WithStore([&](Store& store) {
    edit(store.Values);
    store.Changed = true;
  });
}

void Set(const std::string& key, Setting value) {
  Change([&](Settings& values) { values[key] = std::move(value); });
}

}  // namespace

bool KeyValueStore::HasKey(const std::string& key) {
  return WithStore([&](Store& store) { return store.Values.contains(key); });
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t fallback) { return Get(key, fallback); }
float KeyValueStore::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string KeyValueStore::GetString(const std::string& key, std::string fallback) {
  return Get(key, std::move(fallback));
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void KeyValueStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void KeyValueStore::DeleteKey(const std::string& key) {
  Change([&](Settings& values) { values.erase(key); });
}

void KeyValueStore::Save() {
  WithStore([](Store& store) {
    if (!store.Changed) return;
    Json json = Json::object();
    for (const auto& [key, value] : store.Values) json[key] = ToJson(value);
    // The replace handler swaps bytes that are not valid UTF-8 for a substitute character; the
    // default would throw, and one bad text would block the saving of all settings. The flag is
    // cleared only after the write, so an exception leaves the changes due.
    ReplaceFile(store.Path, json.dump(2, ' ', false, Json::error_handler_t::replace));
    store.Changed = false;
  });
}

void KeyValueStore::Reload() {
  // FilePath always ends in a file name and so never equals an empty path, which forces the load.
  WithStore([](Store& store) { store.Path.clear(); });
}

std::string KeyValueStore::FilePath() { return JoinPath(Application::PersistentDataPath(), "KeyValueStore.json"); }

}  // namespace Engine
