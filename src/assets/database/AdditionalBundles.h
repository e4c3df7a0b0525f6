#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/database/RQResbundleDesc.h"

namespace RQFrame {

/// A set of bundles in a folder of its own, with its own plain-text database; it may also redirect names to a default
/// bundle. It counts once it is attached to `RQAssetDatabase`, which copies its entries. Main thread only.
class AdditionalBundles {
 public:
  AdditionalBundles(std::string_view root_folder, std::string_view name) { InitAdditionalBundles(root_folder, name); }
  void InitAdditionalBundles(std::string_view root_folder, std::string_view name);

  /// Of the set's database; 0 until that has been read.
  int32_t ResourceVersion = 0;

  const std::string& Name() const { return name_; }
  const std::string& GetAdditionalFolder() const { return path_of_folder_; }
  /// The folder with forward slashes, ending in one.
  std::string GetBaseUrl() const;
  const AdditionDescs& dictOfDesc() const { return entries_; }

  /// Lets `default_bundle` stand in until the set has a bundle of that name. `ArgumentError` when it has the name.
  void ConfigDefaultBundle(const std::string& bundle_name, const std::string& default_bundle);
  void ConfigDefaultBundles(const std::vector<std::string>& bundle_names, const std::string& default_bundle);

  /// Adds the entries of the set's database, if there is one. Throws for a bad version line or a repeated name.
  void Load();
  void AddLoadedAdditionBundleDesc(const BundleDescs& descs);
  void ClearLoadedAdditionBundleDesc() { entries_.clear(); }

  /// Whether the name has a bundle of its own here.
  bool IsBundleRealExist(const std::string& name) const;
  std::shared_ptr<RQResbundleAdditionDesc> GetAdditionResbundleDesc(const std::string& name) const;

  /// Logs the names.
  void Print() const;
  static void Log(const std::string& message);

  /// The two with one "/" between them.
  static std::string CombinePath(std::string_view folder, std::string_view sub);

 private:
  static int32_t LoadManifest(const std::string& path, BundleDescs& descs);

  std::string name_;
  std::string path_of_folder_;
  std::string path_of_database_;
  AdditionDescs entries_;
};

}  // namespace RQFrame
