#include "engine/bundles/BuiltInResources.h"

#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "engine/app/Application.h"

namespace Engine {
namespace {

struct Resources {
  std::shared_ptr<Bundle> Open;
};

}  // namespace

std::shared_ptr<EngineObject> BuiltInResources::Load(std::string_view path, const Type& type) {
  const auto bundle = GetBundle();
  return bundle ? bundle->LoadAsset(path, type) : nullptr;
}

std::shared_ptr<AssetRequest> BuiltInResources::LoadAsync(std::string path, const Type& type) {
  return New<AssetRequest>([path, &type] { return LoadedObjects{Load(path, type)}; });
}

std::shared_ptr<Bundle> BuiltInResources::GetBundle() {
  auto& bundle = ProcessWide<Resources>().Open;
  if (IsAlive(bundle)) return bundle;
  const std::string path = JoinPath(Application::StreamingAssetsPath(), kFileName);
  return bundle = FileExists(path) ? Bundle::LoadFromFile(path) : nullptr;
}

void BuiltInResources::Use(std::shared_ptr<Bundle> bundle) { ProcessWide<Resources>().Open = std::move(bundle); }

}  // namespace Engine
