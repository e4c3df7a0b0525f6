#pragma once

#include "engine/bundles/Bundle.h"

namespace Engine {

/// The assets and scenes that ship inside the package and need no bundle to be opened, by their path without the
/// extension: "Prefabs/StageObject". Main thread only.
struct BuiltInResources {
  /// Their file in the streaming-assets folder.
  static constexpr std::string_view kFileName = "builtin.bundle";

  /// Null when there is no such asset of that class.
  static std::shared_ptr<EngineObject> Load(std::string_view path, const Type& type);
  static std::shared_ptr<AssetRequest> LoadAsync(std::string path, const Type& type = ClassOf<EngineObject>());

  template <class T = EngineObject>
  static std::shared_ptr<T> Load(std::string_view path) {
    return Cast<T>(Load(path, ClassOf<T>()));
  }

  /// Opened on first use. Null when the package has none.
  static std::shared_ptr<Bundle> GetBundle();
  /// Takes the resources from `bundle` in place of the package.
  static void Use(std::shared_ptr<Bundle> bundle);
};

}  // namespace Engine
