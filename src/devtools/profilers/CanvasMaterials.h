#pragma once

#include "engine/graphics/drawing/Renderer.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A canvas renderer's material slots as one list, the way that a `Renderer` gives its own.
struct CanvasMaterials {
  static MaterialList Of(const CanvasRenderer& renderer) {
    MaterialList materials;
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) materials.push_back(renderer.GetMaterial(slot));
    return materials;
  }

  static void Set(CanvasRenderer& renderer, const MaterialList& materials) {
    renderer.SetMaterialCount(static_cast<int>(materials.size()));
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) renderer.SetMaterial(materials[slot], slot);
  }
};

}  // namespace RQFrame
