/*
 * Multiplies the present alpha by 0.99 per frame, so about 0.37 is left after 100 frames.
 */
#include "widgets/renderers/TestAlpha.h"

#include "base/reflection/Register.h"
#include "engine/ui/canvas/CanvasRenderer.h"

namespace RQFrame {

RQ_CLASS(TestAlpha, RQBehaviour);

void TestAlpha::OnFrame() {
  for (const auto& renderer : GetComponentsInChildren<CanvasRenderer>()) renderer->SetAlpha(renderer->Alpha() * 0.99f);
}

}  // namespace RQFrame
