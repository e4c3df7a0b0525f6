/*
 * Registers the asset bases; destruction marks first, so that `OnDestroyed` cannot run twice.
 */
#include "engine/content/Asset.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(Asset, EngineObject);
RQ_CLASS(DataAsset, Asset);

void Asset::DestroyNow() {
  if (IsDestroyed()) return;
  MarkDestroyed();
  OnDestroyed();
}

}  // namespace Engine
