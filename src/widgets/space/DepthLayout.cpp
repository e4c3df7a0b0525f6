/*
 * Sets local z to the child's index times `distance` and keeps x and y: at -10, the third child
 * lies at -20.
 */
#include "widgets/space/DepthLayout.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(DepthLayout, RQBehaviour).Field("distance", &DepthLayout::distance);

void DepthLayout::OnFrame() {
  for (int index = 0; index < GetTransform()->ChildCount(); ++index) {
    const auto child = GetTransform()->GetChild(index);
    child->SetLocalPosition(Vector3::FromXY(child->LocalPosition().XY(), distance * static_cast<float>(index)));
  }
}

}  // namespace RQFrame
