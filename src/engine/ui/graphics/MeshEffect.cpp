#include "engine/ui/graphics/MeshEffect.h"

#include "base/reflection/Register.h"
#include "engine/ui/Running.h"

namespace Engine {

RQ_CLASS(MeshEffect, Component);

void MeshEffect::SetVerticesDirty() {
  if (auto* graphic = FindRunning<Graphic>(*GetSceneObject())) graphic->SetVerticesDirty();
}

}  // namespace Engine
