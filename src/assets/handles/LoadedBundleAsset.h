#pragma once

#include <optional>
#include <string>

#include "base/reflection/Type.h"
#include "engine/bundles/AssetRequest.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// All the assets of a bundle, as a `ResBundleLoadAllRequest` leaves them.
class LoadedBundleAsset {
 public:
  explicit LoadedBundleAsset(std::string bundle_path) : ResBundle(std::move(bundle_path)) {}

  std::string ResBundle;
  std::optional<LoadedObjects> AssetArr;

  bool IsLoaded() const { return AssetArr.has_value(); }
  void Dispose() { AssetArr.reset(); }

  /// The first of that name whose class is exactly `T`; else null.
  template <class T>
  std::shared_ptr<T> GetAsset(const std::string& name) const {
    if (!AssetArr) return nullptr;
    for (const auto& asset : *AssetArr) {
      if (IsAlive(asset) && asset->Name() == name && asset->GetClass() == ClassOf<T>()) return Cast<T>(asset);
    }
    return nullptr;
  }
};

}  // namespace RQFrame
