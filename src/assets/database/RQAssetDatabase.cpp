/*
 * Keeps the bundle tables and answers look-ups from them. Load comes first, because it sets the
 * ResourceVersion that LoadExternal measures a downloaded copy against. A look-up either names its
 * source or lets the attached sets, the external table and the internal table answer in that
 * order. Entries are handed out as shared pointers, so one that a caller holds survives the
 * replacement of its table.
 */
#include "assets/database/RQAssetDatabase.h"

#include <algorithm>

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/DatabaseReader.h"
#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/text/Text.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

/// Reads the entries, and adds one for the manifest's bundle if they lack it. An external one gets the remote version's
/// code for a CRC, which is what sends the request to that version's folder on the server.
void CreateDict(DatabaseReader& reader, BundleDescs& entries, bool external) {
  reader.ReadEntries(entries, DatabaseReader::Dialect::Database);

  const std::string name = RQAssetDatabase::ManifestEntryName(GameEnvironment::PlatformFolder().value_or(""));
  // An entry that the text itself lists under this name wins. The one added below has neither a
  // hash nor assets.
  if (entries.contains(name)) return;
  const uint32_t crc = external ? Build::VersionCodeRemote : 0;
  entries[name] = std::make_shared<RQResbundleDesc>(RQResbundleDesc{.Name = name, .CRC = crc});
  Log::InfoToFile(Concat("[RQAssetDatabase] CreateDict Success external:", external, " Name:", name, " CRC:", crc,
                         " VersionNameRemote:", Build::VersionNameRemote,
                         " VersionCodeRemote:", Build::VersionCodeRemote));
}

void DeleteRemoteCopy() {
  Log::Try([] {
    // The flag file goes first, so that a stop between the two deletions cannot leave a flag that
    // vouches for a missing copy.
    DeleteFile(RQAssetDatabase::RemoteFlagPath());
    DeleteFile(RQAssetDatabase::RemoteCopyPath());
  });
}

}  // namespace

RQAssetDatabase* RQAssetDatabase::Instance() { return &ProcessWide<RQAssetDatabase>(); }

int32_t RQAssetDatabase::ToBaseVersion(int32_t resource_version) {
  // Integer division drops the part below the base: with a splitter of 1000, versions 2015 and
  // 2999 both have base 2, and 3000 has base 3.
  return resource_version / RQFrameConfig::Instance()->BaseVersionSpliter();
}

std::string RQAssetDatabase::RemoteCopyPath() {
  return RQBundleCreateRequestProxy::CacheFolder() + GameEnvironment::Instance()->assetConfigFile;
}

std::string RQAssetDatabase::ManifestEntryName(const std::string& manifest_name) {
  return manifest_name + ResBundleManager::VersionFlag_Dependency;
}

void RQAssetDatabase::Load(std::string_view text) {
  Log::InfoToFile("[RQAssetDatabase] Start loading internal AssetDatabase.manifest");
  DatabaseReader reader(text);
  // This overwrites the version of an external copy accepted earlier, so LoadExternal has to run
  // again after a repeated Load.
  ResourceVersion = reader.Version();
  CreateDict(reader, internal_, false);
}

void RQAssetDatabase::LoadExternal() {
  const bool is_remote = Build::MicroPackageMode;
  const std::string path = is_remote ? RemoteCopyPath() : GameEnvironment::AssetConfigPath();
  // A missing copy leaves the external entries and the version untouched.
  if (!FileExists(path)) {
    return Log::Error("[RQAssetDatabase] LoadExternal AssetDatabase.manifest not exist path:" + path);
  }
  Log::InfoToFile("[RQAssetDatabase] LoadExternal AssetDatabase.manifest:" + path);

  // Declared outside the try block so that the handler can report it; it is still 0 if the header
  // could not be read.
  int32_t version = 0;
  try {
    const std::string text = DatabaseReader::Unscramble(ReadFile(path));
    DatabaseReader reader(text);
    version = reader.Version();
    Log::InfoToFile(Concat("[RQAssetDatabase] LoadExternal ResourceVersion:", version));

    // With the package at 2015 and a splitter of 1000, version 2016 is accepted, 2015 is refused
    // as not newer, and 3001 is refused for its other base.
    const bool is_accepted = version > ResourceVersion && ToBaseVersion(version) == ToBaseVersion(ResourceVersion);
    // A remote copy is used even if its version is refused here; it then just leaves
    // ResourceVersion alone.
    if (!is_accepted && !is_remote) return RejectDownloadedCopy(path, version);

    // Read into a local table first, so that an exception halfway through leaves the previous
    // external entries whole.
    BundleDescs entries;
    CreateDict(reader, entries, true);
    external_ = std::move(entries);
    if (is_accepted) ResourceVersion = version;
  } catch (const Error& error) {
    // Left in place, it would fail every later start as well.
    Log::Exception(error, path);
    // In micro-package mode just the copy and its flag file go; otherwise everything that was
    // downloaded goes with the copy.
    is_remote ? DeleteRemoteCopy() : RejectDownloadedCopy(path, version);
  }
}

void RQAssetDatabase::RejectDownloadedCopy(const std::string& path, int32_t version) const {
  Log::Error(Concat("[RQAssetDatabase] LoadExternal AssetDatabase.manifest error Version:", version,
                    " ResourceVersion:", ResourceVersion));
  // The copy goes last, so that a start which is cut short here is followed by one that rejects it again.
  Log::Try([&] {
    // If one of these deletions throws, the later ones are skipped. The copy then stays, and the
    // next start comes through here again.
    DeleteFile(VersionInfo::DownloadedResourcePath());
    DeleteFolder(ResBundleManager::EXTERNAL_FOLDER());
    DeleteFile(path);
  });
}

std::shared_ptr<RQResbundleDesc> RQAssetDatabase::GetResbundleDesc(const std::string& name,
                                                                   BundleLocation location) const {
  switch (location) {
    case BundleLocation::Auto:
      return GetResbundleDescAuto(name);
    case BundleLocation::Internal:
      return Find(internal_, name);
    case BundleLocation::External:
      return Find(external_, name);
    case BundleLocation::Additional:
      // This covers the cloud sets as well as the additional ones. A name that has only a redirect
      // gives null, since the default bundle is not followed here.
      if (const auto addition = FindInSets(name)) return addition->bundleDesc;
  }
  return nullptr;
}

std::shared_ptr<RQResbundleDesc> RQAssetDatabase::GetResbundleDescAuto(const std::string& name) const {
  const auto addition = FindInSets(name);
  if (addition && addition->bundleDesc) return addition->bundleDesc;
  // If "ui" has no bundle of its own in a set but redirects to "ui_default", the search goes on
  // for "ui_default" in the external and then the internal table. The sets are not asked again, so
  // redirects do not chain, and the entry returned carries the default bundle's name.
  const std::string& wanted = addition && !addition->defaultBundlePath.empty() ? addition->defaultBundlePath : name;
  const auto external = Find(external_, wanted);
  return external ? external : Find(internal_, wanted);
}

uint32_t RQAssetDatabase::GetResBundleCRC(const std::string& name, BundleLocation location) const {
  const auto entry = GetResbundleDesc(name, location);
  // Zero does not prove that the name is unknown: the manifest entry which CreateDict adds to the
  // internal table has a CRC of 0 too.
  return entry ? entry->CRC : 0;
}

Hash128 RQAssetDatabase::GetResBundleHash(const std::string& name, BundleLocation location) const {
  const auto entry = GetResbundleDesc(name, location);
  return entry ? entry->Hash : Hash128{};
}

std::shared_ptr<RQAssetDesc> RQAssetDatabase::GetAssetDesc(const std::string& bundle_name,
                                                           const std::string& asset_name,
                                                           BundleLocation location) const {
  const auto bundle = Find(internal_, bundle_name);
  if (asset_name.empty() || !bundle || !GetResbundleDesc(bundle_name, location)) return nullptr;

  // The exact pass comes first so that two assets whose names differ only in case can each be
  // found by their own spelling.
  auto found = std::ranges::find(bundle->Assets, asset_name, &RQAssetDesc::AssetName);
  if (found == bundle->Assets.end()) {
    found = std::ranges::find(bundle->Assets, ToLower(asset_name),
                              [](const RQAssetDesc& asset) { return ToLower(asset.AssetName); });
  }
  // The pointer shares ownership with the whole bundle entry, so the asset stays valid after the
  // table is reloaded. Adding to or removing from that entry's Assets could still leave it
  // dangling.
  return found == bundle->Assets.end() ? nullptr : std::shared_ptr<RQAssetDesc>(bundle, &*found);
}

std::shared_ptr<RQResbundleAdditionDesc> RQAssetDatabase::GetAdditionResbundleDesc(const std::string& name) const {
  return Find(additional_, name);
}

std::shared_ptr<RQResbundleAdditionDesc> RQAssetDatabase::FindInSets(const std::string& name) const {
  // A name in both tables is answered from the additional one, even if that entry is only a
  // redirect and the cloud entry has a bundle.
  const auto additional = Find(additional_, name);
  return additional ? additional : Find(cloud_, name);
}

}  // namespace RQFrame
