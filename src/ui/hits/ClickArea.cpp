/*
 * Enlarges the pressable area of an object with an invisible child graphic. Starting the component
 * only posts the work, and the task then creates the child and stretches it past its parent's
 * edges.
 */
#include "ui/hits/ClickArea.h"

#include "base/reflection/Register.h"
#include "foundation/scene/TransformExtension.h"
#include "foundation/system/SystemManager.h"
#include "ui/hits/InvisibleGraphics.h"

namespace RQFrame {
namespace {

constexpr int32_t kTaskPriority = 100;

}  // namespace

RQ_CLASS(ClickArea, Component).Field("EdgeWith", &ClickArea::EdgeWith).Field("EdgeHeight", &ClickArea::EdgeHeight);

void ClickArea::OnStarted() {
  SystemManager* system = SystemManager::Instance();
  if (!system) throw InvalidOperationError("a click area needs the system manager");
  system->PostExpensiveTask(this, "ClickArea.CreateNonDrawingGraphic", Bind(this, &ClickArea::CreateNonDrawingGraphic),
                            kTaskPriority);
}

void ClickArea::CreateNonDrawingGraphic() {
  const auto area = SceneObject::CreateRect("ClickArea", GetTransform())->AddComponent<NonDrawingGraphic>();
  const auto rect = area->GetRectTransform();
  const Vector2 edge{static_cast<float>(EdgeWith), static_cast<float>(EdgeHeight)};
  rect->SetAsFirstSibling();
  TransformExtension::AnchorToCorners(rect);
  // With the anchors on the parent's corners, offsets count from its edges. The default margins of
  // 20 and 10 turn a 100 by 40 object into a 140 by 60 area.
  rect->SetOffsets(-edge, edge);
}

}  // namespace RQFrame
