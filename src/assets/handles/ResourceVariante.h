#pragma once

#include <string>

#include "assets/bundles/ResBundleManager.h"

namespace RQFrame {

/// A suffix, such as a language's, with which some bundles and their assets exist a second time. Main thread only.
class ResourceVariante {
 public:
  static void SetVarianteName(std::string variant) { variant_name_ = std::move(variant); }

  /// Appends the suffix to both, and gives true, when the database knows a bundle of the longer name.
  static bool CheckAssetVariante(std::string& bundle_path, std::string& asset_name) {
    if (variant_name_.empty() || !ResBundleManager::CheckResBundleExist(bundle_path + variant_name_)) return false;
    bundle_path += variant_name_;
    asset_name += variant_name_;
    return true;
  }

 private:
  static inline std::string variant_name_;
};

}  // namespace RQFrame
