#include "engine/bundles/Bundle.h"

#include <set>

#include "base/ScopeExit.h"
#include "base/io/Paths.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "engine/EngineLog.h"
#include "engine/bundles/UnusedAssets.h"

namespace Engine {
namespace {

/// Only among the built-in resources does a file lie in a folder, which is then part of its assets' names.
std::string Beside(const ContentFile& file, const std::string& name) {
  const std::string folder = FolderOf(file.Path);
  return folder.empty() ? name : JoinPath(folder, name);
}

}  // namespace

RQ_CLASS(Bundle, EngineObject);

Bundle::Bundle(BundleContents contents, BundleSurroundings surroundings) : surroundings_(std::move(surroundings)) {
  SetName(std::move(contents.Name));
  for (BundleEntry& listed : contents.Entries) {
    Entry& entry = entries_.emplace_back(Entry{std::move(listed), {}});
    entry.Loaded.resize(entry.Assets.size());
    for (size_t asset = 0; asset < entry.Assets.size(); ++asset) {
      // The main asset also goes by the name of its file, whatever it calls itself.
      std::set names = {ToLower(Beside(entry.File, entry.Assets[asset].Name))};
      if (asset == 0) names.insert(ToLower(entry.File.Key()));
      for (const std::string& name : names) slots_by_name_[name].push_back({entries_.size() - 1, asset});
    }
  }
}

std::vector<Bundle::Slot> Bundle::SlotsNamed(std::string_view name) const {
  const auto found = slots_by_name_.find(ToLower(name));
  return found == slots_by_name_.end() ? std::vector<Slot>() : found->second;
}

std::shared_ptr<EngineObject> Bundle::LoadAsset(std::string_view name, const Type& type) {
  for (const Slot slot : SlotsNamed(name)) {
    if (auto asset = Load(slot, type)) return asset;
  }
  return nullptr;
}

LoadedObjects Bundle::LoadAssetWithSubAssets(std::string_view name, const Type& type) {
  LoadedObjects found;
  for (const Slot slot : SlotsNamed(name)) {
    if (found.empty()) CollectAssets(slot.Entry, type, found);
  }
  return found;
}

LoadedObjects Bundle::LoadAllAssets(const Type& type) {
  LoadedObjects found;
  for (size_t entry = 0; entry < entries_.size(); ++entry) CollectAssets(entry, type, found);
  return found;
}

std::shared_ptr<AssetRequest> Bundle::LoadAssetAsync(std::string name, const Type& type) {
  return New<AssetRequest>([self = Shared(this), name, &type] { return LoadedObjects{self->LoadAsset(name, type)}; });
}

std::shared_ptr<AssetRequest> Bundle::LoadAllAssetsAsync(const Type& type) {
  return New<AssetRequest>([self = Shared(this), &type] { return self->LoadAllAssets(type); });
}

void Bundle::CollectAssets(size_t entry, const Type& type, LoadedObjects& found) {
  for (size_t index = 0; index < entries_[entry].Assets.size(); ++index) {
    if (auto asset = Load({entry, index}, type)) found.push_back(std::move(asset));
  }
}

std::shared_ptr<EngineObject> Bundle::Load(Slot slot, const Type& type) {
  Entry& entry = entries_[slot.Entry];
  const auto& loaded = entry.Loaded[slot.Asset];
  if (!IsAlive(loaded.lock())) {
    if (entry.IsBeingRead || !entry.Assets[slot.Asset].MayBe(type)) return nullptr;
    Read(entry);
  }
  const auto asset = loaded.lock();
  return IsAlive(asset) ? AssetAs(asset, type) : nullptr;
}

void Bundle::Read(Entry& entry) {
  entry.IsBeingRead = true;
  const ScopeExit finish([&] { entry.IsBeingRead = false; });
  try {
    const LoadedObjects assets = entry.File.ReadAssets(Name(), RulesFor(entry.File));
    for (size_t index = 0; index < std::min(assets.size(), entry.Loaded.size()); ++index) {
      if (IsAlive(entry.Loaded[index].lock())) continue;
      entry.Loaded[index] = assets[index];
      UnusedAssets::Keep(assets[index]);
    }
  } catch (const FormatError& error) {
    if (surroundings_.Faults != Strictness::Lenient) throw;
    EngineLog::Error(error.what());
  }
}

ReadRules Bundle::RulesFor(const ContentFile& file) {
  const auto find = [this, &file](const ContentReference& reference, const Type& wanted) {
    if (reference.Bundle.empty()) return LoadAsset(Beside(file, reference.Name), wanted);
    const auto bundle = reference.Bundle == Name() ? Shared(this) : surroundings_.FindBundle(reference.Bundle);
    if (!bundle) throw FormatError("the bundle \"" + reference.Bundle + "\" is not there");
    return bundle->LoadAsset(reference.Name, wanted);
  };
  return {surroundings_.Faults, find};
}

const ContentFile* Bundle::FindScene(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.File.IsScene() && ToLower(entry.File.Key()) == ToLower(name)) return &entry.File;
  }
  return nullptr;
}

std::vector<std::shared_ptr<SceneObject>> Bundle::ReadScene(const ContentFile& file) {
  return file.ReadScene(Name(), RulesFor(file));
}

void Bundle::Unload() {
  if (std::ranges::any_of(entries_, &Entry::IsBeingRead)) throw InvalidOperationError(Name() + " is being read");
  entries_.clear();
  slots_by_name_.clear();
  MarkDestroyed();
}

int64_t Bundle::MemorySize() const {
  int64_t size = 0;
  for (const Entry& entry : entries_) size += std::ssize(entry.File.Data);
  return size;
}

}  // namespace Engine
