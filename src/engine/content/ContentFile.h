#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/containers/Bytes.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ReadRules.h"

namespace Engine {

class SceneObject;

/// An asset that a file holds, known without reading the file.
struct AssetListing {
  std::string Name;
  /// Full, or as short as the file wrote it.
  std::string ClassName;

  /// Whether reading the asset could give a `wanted`.
  bool MayBe(const Type& wanted) const;
};

/// A source file of the content folder: a template, a scene, a JSON asset, or a file of some `AssetKind`.
/// Main thread only. Every failure is a `FormatError` whose message begins with the file's name.
struct ContentFile {
  /// Below the bundle's folder, with the extension.
  std::string Path;
  Bytes Data;
  /// The text of the ".options" file beside it; empty without one.
  std::string Options;

  /// The path without its extension, ".template.json" and ".scene.json" counting as one each.
  std::string Key() const;
  bool IsScene() const;

  /// What `ReadAssets` gives, in its order; nothing for a scene. `folder` goes before the path in messages.
  std::vector<AssetListing> ListAssets(const std::string& folder) const;
  std::vector<ContentReference> References() const;

  /// The main asset, then its sub-assets. A template is a detached scene object.
  std::vector<std::shared_ptr<EngineObject>> ReadAssets(const std::string& folder, const ReadRules& rules) const;
  /// The detached roots of a scene.
  std::vector<std::shared_ptr<SceneObject>> ReadScene(const std::string& folder, const ReadRules& rules) const;
};

}  // namespace Engine
