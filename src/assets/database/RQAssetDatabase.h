#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/database/RQResbundleDesc.h"

namespace RQFrame {

class AdditionalBundles;

/// Describes every bundle that the client may load, from up to four sources: the package's copy of the database
/// (internal), the downloaded or remote copy (external), and the attached additional and cloud sets. Bundle names
/// compare exactly, and a look-up never fails: it gives null or zero. Main thread only.
class RQAssetDatabase {
 public:
  static constexpr char kFileName[] = "AssetDatabase.manifest";
  /// At this many stored cloud sets, the least recently used fifth goes.
  static constexpr int32_t MAX_CACHE_FILE_COUNT = 100;

  static RQAssetDatabase* Instance();

  /// The package's version, or that of an accepted external copy.
  int32_t ResourceVersion = 0;

  /// Resources suit a package only when both have the same base.
  static int32_t ToBaseVersion(int32_t resource_version);

  /// Where micro-package mode keeps the server's copy, and the file that says which address that came from.
  static std::string RemoteCopyPath();
  static std::string RemoteFlagPath() { return RemoteCopyPath() + ".cfg"; }
  /// The name under which the database knows the bundle of the engine's manifest: "Android_v1".
  static std::string ManifestEntryName(const std::string& manifest_name);

  /// Reads the internal copy from its text. Throws for a bad version line and for a name that comes twice.
  void Load(std::string_view text);

  /// Reads the remote copy or, with micro-package mode off, the downloaded one. A downloaded copy must be newer than
  /// the package and of its base; else it is deleted with all that was downloaded. So is any copy that is unreadable.
  void LoadExternal();
  /// Without this, the external entries outlast a `LoadExternal` that finds no copy to accept.
  void ForgetExternal() { external_.clear(); }

  std::shared_ptr<RQResbundleDesc> GetResbundleDesc(const std::string& name, BundleLocation location) const;
  /// The sets answer first, perhaps with another name to look for; then the external copy, then the internal one.
  std::shared_ptr<RQResbundleDesc> GetResbundleDescAuto(const std::string& name) const;
  uint32_t GetResBundleCRC(const std::string& name, BundleLocation location) const;
  Hash128 GetResBundleHash(const std::string& name, BundleLocation location) const;
  /// `location` must know the bundle, but only the internal copy's assets are searched: exactly, then ignoring case.
  std::shared_ptr<RQAssetDesc> GetAssetDesc(const std::string& bundle_name, const std::string& asset_name,
                                            BundleLocation location) const;
  std::shared_ptr<RQResbundleAdditionDesc> GetAdditionResbundleDesc(const std::string& name) const;

  // Sets. After each change the bundle table forgets what it knew of the set's names.

  /// A name that is attached already is logged and keeps its entry.
  void AttachAdditionalBundles(const AdditionalBundles& set);
  void AttachCloudBundles(const AdditionalBundles& set);
  void DetachAdditionalBundles(const AdditionalBundles& set);
  void DetachCloudBundles(const AdditionalBundles& set);
  /// These add or replace.
  void UpdateAdditionalBundles(const AdditionalBundles& set);
  void UpdateCloudBundles(const AdditionalBundles& set);

  /// The folder, ending in "/", in which each stored cloud set has a folder of its name.
  static std::string GetCloudResBundleRootPath();
  /// Attaches the stored set of that name on first use.
  std::shared_ptr<RQResbundleAdditionDesc> GetCloudResbundleDesc(const std::string& name);
  /// Call it for each newly stored cloud set: counts that, and trims the stored sets at `MAX_CACHE_FILE_COUNT`.
  void ClearLocalStorageCloudDescCache();
  /// Detaches the stored cloud sets whose folders have gone.
  void ClearMemoryCloudDescCache();

 private:
  template <class Entries>
  static Entries::mapped_type Find(const Entries& entries, const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
  }

  std::shared_ptr<RQResbundleAdditionDesc> FindInSets(const std::string& name) const;
  void RejectDownloadedCopy(const std::string& path, int32_t version) const;

  BundleDescs internal_;
  BundleDescs external_;
  AdditionDescs additional_;
  AdditionDescs cloud_;
  int32_t cache_file_count_ = -1;  // until the stored cloud sets have been counted
};

}  // namespace RQFrame
