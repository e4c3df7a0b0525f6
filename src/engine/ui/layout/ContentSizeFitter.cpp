#include "engine/ui/layout/ContentSizeFitter.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

RQ_CLASS(ContentSizeFitter, LayoutComponent)
    .Property("HorizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
    .Property("VerticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);

void ContentSizeFitter::ApplyLayout(int axis) {
  const FitMode mode = axis == 0 ? HorizontalFit() : VerticalFit();
  if (mode == FitMode::Unconstrained) return;
  const LayoutSizes sizes = LayoutRebuilder::Measure(*GetSceneObject(), axis);
  GetRectTransform()->SetSizeOnAxis(axis, mode == FitMode::MinSize ? sizes.Min : sizes.Preferred);
}

}  // namespace Engine
