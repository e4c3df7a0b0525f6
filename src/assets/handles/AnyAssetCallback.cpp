/*
 * Fits a loaded object to the class that a callback wants, going by way of the scene object at the
 * template's root.
 */
#include "assets/handles/AnyAssetCallback.h"

#include "base/reflection/Type.h"
#include "engine/scene/Scene.h"

namespace RQFrame {

std::shared_ptr<EngineObject> AnyAssetCallback::Convert(const std::shared_ptr<EngineObject>& asset,
                                                        const Type& wanted) {
  if (!asset || asset->IsA(wanted)) return asset;

  const auto* component = Cast<Component>(asset.get());
  SceneObject* root = component ? component->GetSceneObject().Get() : Cast<SceneObject>(asset.get());
  if (!root) throw InvalidCastError(asset->ToString() + " was asked for as a " + wanted.FullName());

  EngineObject* converted = root;
  // The root itself is tried first. When it has no component of the wanted class, the result is
  // null and not an `InvalidCastError`.
  if (!root->IsA(wanted)) converted = root->GetComponent(wanted).Get();
  // It shares the ownership of the whole template.
  return converted ? std::shared_ptr<EngineObject>(asset, converted) : nullptr;
}

}  // namespace RQFrame
