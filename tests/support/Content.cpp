/*
 * Turns path-to-text maps or the checkout's content folder into bundles, and reads templates and
 * assets through them. Every bundle opened here is also stored in one process-wide record, so it
 * lives on after the caller drops its pointer: made bundles in a list, checkout bundles in a map
 * by name that doubles as a cache. A reference inside a JSON template is matched by bundle name
 * against the open bundles first, so a bundle made by a test takes precedence over the checkout's
 * bundle of that name.
 */
#include "support/Content.h"

#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/reflection/Type.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/bundles/ContentFolder.h"
#include "support/Folders.h"

namespace Testing {

using namespace Engine;

namespace {

struct HeldBundles {
  std::vector<std::shared_ptr<Bundle>> Opened;
  std::map<std::string, std::shared_ptr<Bundle>> OfCheckout;
};

BundleContents ContentsOf(const std::string& name, const Files& files) {
  std::vector<ContentFile> sources;
  for (const auto& [path, data] : files) {
    // "a.png.options" is not packed as a file: its text becomes the options of "a.png". Without an
    // "a.png" in the map it is dropped silently.
    const auto options = files.find(path + ".options");
    if (path.ends_with(".options")) continue;
    sources.push_back({path, ToBytes(data), options == files.end() ? "" : options->second});
  }
  return BundleContents::Of(name, std::move(sources));
}

std::shared_ptr<Bundle> OpenOrCheckoutBundle(const std::string& name) {
  const auto open = Bundle::AllOpen();
  const auto found = std::ranges::find(open, name, &Bundle::Name);
  return found == open.end() ? OpenContentBundle(name) : *found;
}

}  // namespace

std::shared_ptr<SceneObject> TemplateFromJson(std::string_view json) {
  const auto find = [](const ContentReference& reference, const Type& wanted) {
    return OpenOrCheckoutBundle(reference.Bundle)->LoadAsset(reference.Name, wanted);
  };
  const ContentFile file{.Path = "Template.template.json", .Data = ToBytes(json)};
  return Cast<SceneObject>(file.ReadAssets("", {.FindAsset = find}).front());
}

Handle<SceneObject> InstantiateJson(std::string_view json, Handle<Transform> parent) {
  const auto copy = CloneDetached(*TemplateFromJson(json));
  // Without a parent the copy goes straight into the active scene, so one must be active.
  parent ? copy->GetTransform()->SetParent(parent, Placement::KeepLocal) : Scene::Active()->Add(copy);
  return copy;
}

Bytes BundleBytes(const std::string& name, const Files& files) { return ContentsOf(name, files).Write(); }

std::shared_ptr<Bundle> OpenBundle(const std::string& name, const Files& files) {
  return ProcessWide<HeldBundles>().Opened.emplace_back(Bundle::Open(ContentsOf(name, files), Strictness::Strict));
}

void UseBuiltInResources(const Files& files) {
  BuiltInResources::Use(OpenBundle(std::string(ContentReference::kBuiltIn), files));
}

void UseBuiltInResources() { BuiltInResources::Use(OpenContentBundle(std::string(ContentReference::kBuiltIn))); }

std::shared_ptr<Bundle> OpenContentBundle(const std::string& name) {
  // The reference stays good even if opening this bundle comes back here for another name, since a
  // std::map never moves its elements. The entry is null until the assignment below, so after a
  // throw the next call tries again.
  auto& bundle = ProcessWide<HeldBundles>().OfCheckout[name];
  if (bundle) return bundle;
  // The sample's own classes come with its module, which few tests load.
  const BundleSurroundings surroundings{OpenContentBundle, Strictness::KnownClassesOnly};
  return bundle = New<Bundle>(ContentFolder(SourceFolder() / "content").ReadBundle(name), surroundings);
}

std::shared_ptr<EngineObject> LoadContent(std::string_view reference, const Type& type) {
  const auto parsed = ContentReference::Parse(reference);
  // A reference that does not parse and an asset that is not there both end as null, and so in the
  // same exception.
  const auto asset = parsed ? OpenContentBundle(parsed->Bundle)->LoadAsset(parsed->Name, type) : nullptr;
  if (!asset) throw KeyNotFoundError("content has no " + type.Name() + " at " + std::string(reference));
  return asset;
}

void WriteFiles(const std::filesystem::path& folder, const Files& files) {
  for (const auto& [path, data] : files) {
    CreateFolder((folder / path).parent_path());
    ReplaceFile(folder / path, data);
  }
}

}  // namespace Testing
