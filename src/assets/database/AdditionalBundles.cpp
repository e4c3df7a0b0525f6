/*
 * Builds one table from bundle names to entries that all carry the set's base URL. It is filled
 * from two sides: the caller configures redirects to default bundles, and Load adds the bundles
 * listed in the set's own plain-text database. Redirects have to be configured first, because
 * configuring a name that is in the table throws, while loading completes an entry that is there
 * already.
 */
#include "assets/database/AdditionalBundles.h"

#include "assets/database/DatabaseReader.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/Utf16.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/log/Log.h"

namespace RQFrame {

void AdditionalBundles::InitAdditionalBundles(std::string_view root_folder, std::string_view name) {
  name_ = name;
  path_of_folder_ = CombinePath(root_folder, name);
  path_of_database_ = CombinePath(path_of_folder_, GameEnvironment::Instance()->assetConfigFile);
}

std::string AdditionalBundles::GetBaseUrl() const { return WithForwardSlashes(path_of_folder_ + "/"); }

void AdditionalBundles::ConfigDefaultBundle(const std::string& bundle_name, const std::string& default_bundle) {
  const RQResbundleAdditionDesc entry{.bundleBaseUrl = GetBaseUrl(), .defaultBundlePath = default_bundle};
  if (!entries_.try_emplace(bundle_name, entry.Clone()).second) {
    throw ArgumentError("the set " + name_ + " already has " + bundle_name);
  }
}

void AdditionalBundles::ConfigDefaultBundles(const std::vector<std::string>& bundle_names,
                                             const std::string& default_bundle) {
  for (const std::string& name : bundle_names) ConfigDefaultBundle(name, default_bundle);
}

void AdditionalBundles::Load() {
  Log("准备加载 path:" + path_of_database_);
  // A set without a database is no error: the entries and ResourceVersion stay as they were, so
  // configured redirects still work.
  if (!FileExists(path_of_database_)) return Log("未加载 path:" + path_of_database_);

  BundleDescs descs;
  ResourceVersion = LoadManifest(path_of_database_, descs);
  Log(Concat("完成加载 :", descs.size()));
  AddLoadedAdditionBundleDesc(descs);
}

int32_t AdditionalBundles::LoadManifest(const std::string& path, BundleDescs& descs) {
  const std::string text = ToValidUtf8(ReadFileText(path));
  // The reader only holds views into the text, so the text needs a variable that lives until the
  // reading is over.
  DatabaseReader reader(text);
  reader.ReadEntries(descs, DatabaseReader::Dialect::BundleSet);
  return reader.Version();
}

void AdditionalBundles::AddLoadedAdditionBundleDesc(const BundleDescs& descs) {
  const RQResbundleAdditionDesc blank{.bundleBaseUrl = GetBaseUrl()};
  for (const auto& [name, desc] : descs) {
    // For a name that was configured before, try_emplace gives the existing entry. It keeps its
    // default path and gains a bundle of its own, which the database's automatic look-up prefers
    // from then on.
    RQResbundleAdditionDesc& entry = *entries_.try_emplace(name, blank.Clone()).first->second;
    RQFrame::Log::Error(entry.bundleBaseUrl == blank.bundleBaseUrl, "base path not equals!");
    RQFrame::Log::Error(desc != nullptr, "bundleDesc can not be null!");
    entry.bundleDesc = desc;
  }
}

bool AdditionalBundles::IsBundleRealExist(const std::string& name) const {
  // An entry that is only a redirect has no bundleDesc, so it does not count as real.
  const auto entry = GetAdditionResbundleDesc(name);
  return entry && entry->bundleDesc;
}

std::shared_ptr<RQResbundleAdditionDesc> AdditionalBundles::GetAdditionResbundleDesc(const std::string& name) const {
  return entries_.contains(name) ? entries_.at(name) : nullptr;
}

void AdditionalBundles::Print() const {
  RQFrame::Log::InfoToFile("------------AdditionalBundles-------------");
  for (const auto& [name, entry] : entries_) RQFrame::Log::InfoToFile(name);
  RQFrame::Log::InfoToFile("---------------------------------------------");
}

void AdditionalBundles::Log(const std::string& message) { RQFrame::Log::InfoToFile("AdditionalBundles>>" + message); }

std::string AdditionalBundles::CombinePath(std::string_view folder, std::string_view sub) {
  // At most one separator goes from each side: "a/" and "/b" give "a/b", but "a//" and "b" give
  // "a//b".
  if (folder.ends_with('/') || folder.ends_with('\\')) folder.remove_suffix(1);
  if (sub.starts_with('/') || sub.starts_with('\\')) sub.remove_prefix(1);
  return Concat(folder, "/", sub);
}

}  // namespace RQFrame
