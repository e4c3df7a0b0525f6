/*
 * Overwrites the queue of the materials found on each frame, so a value set elsewhere, such as an
 * effect's layer, lasts only until then.
 */
#include "widgets/effects/materials/SetRenderQueue.h"

#include "base/reflection/Register.h"
#include "engine/graphics/drawing/Renderer.h"

namespace RQFrame {

RQ_CLASS(SetRenderQueue, Component).Field("m_queue", &SetRenderQueue::m_queue);

void SetRenderQueue::OnFrame() {
  for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
    for (const auto& material : renderer->OwnMaterials()) {
      if (material) material->RenderQueue = m_queue;
    }
  }
}

}  // namespace RQFrame
