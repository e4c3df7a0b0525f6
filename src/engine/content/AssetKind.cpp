/*
 * Keeps two process-wide tables, one from file extension to kind and one from name to a function
 * that gives an engine asset. Registrations fill them, and a later entry under the same key
 * replaces the earlier one.
 */
#include "engine/content/AssetKind.h"

#include <map>

#include "base/ProcessWide.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

struct Tables {
  std::map<std::string, AssetKind> KindsByExtension;
  std::map<std::string, std::shared_ptr<Asset> (*)()> EngineAssetsByName;
};

}  // namespace

Registration AssetKind::Add(AssetKind kind, std::initializer_list<std::string_view> extensions) {
  // Stored as given, while `Find` lowers what it is asked for: an entry ".PNG" would never be
  // found.
  for (const auto extension : extensions) ProcessWide<Tables>().KindsByExtension[std::string(extension)] = kind;
  return {};
}

const AssetKind* AssetKind::Find(std::string_view extension) {
  const auto& kinds = ProcessWide<Tables>().KindsByExtension;
  const auto found = kinds.find(ToLowerAscii(extension));
  return found == kinds.end() ? nullptr : &found->second;
}

Registration EngineAssets::Add(std::string name, std::shared_ptr<Asset> (*get)()) {
  ProcessWide<Tables>().EngineAssetsByName[ToLowerAscii(name)] = get;
  return {};
}

std::shared_ptr<Asset> EngineAssets::Find(std::string_view name) {
  const auto& assets = ProcessWide<Tables>().EngineAssetsByName;
  const auto found = assets.find(ToLowerAscii(name));
  // The function runs at lookup, not at registration.
  return found == assets.end() ? nullptr : found->second();
}

}  // namespace Engine
