#include "engine/content/ReadRules.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

std::shared_ptr<EngineObject> AssetAs(const std::shared_ptr<EngineObject>& asset, const Type& wanted) {
  if (!asset || asset->IsA(wanted)) return asset;
  const auto root = Cast<SceneObject>(asset);
  Component* component = root ? root->GetComponent(wanted).Get() : nullptr;
  // It shares the ownership of the whole template, without which the component is of no use.
  return component ? std::shared_ptr<EngineObject>(asset, component) : nullptr;
}

}  // namespace Engine
