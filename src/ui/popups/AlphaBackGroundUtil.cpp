/*
 * Makes, colours, finds and toggles the image that dims what lies behind a pop-up. Creation puts
 * the image on the container itself, while showing and hiding go through a lookup that prefers a
 * named child.
 */
#include "ui/popups/AlphaBackGroundUtil.h"

#include "foundation/config/RQFrameConfig.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "ui/popups/PopLayout.h"

namespace RQFrame {

void AlphaBackGroundUtil::CreateAlphaMask(const PopLayout& popLayout, int /*popCount*/) {
  const auto container = popLayout.layout_SceneObject;
  const auto image = container ? SceneObjectExtension::GetOrAddComponent<Image>(container) : nullptr;
  if (!image) return;
  SceneObjectUtils::FillRectLayout(image->GetRectTransform());
  image->SetColor(GetAlphaColor(popLayout));
}

Color AlphaBackGroundUtil::GetAlphaColor(const PopLayout& popLayout) {
  const auto config = RQFrameConfig::Instance();
  if (!config->IsNewAlphaBGMethod()) return Color::Black().WithAlpha(popLayout.AlphaMask);
  // Here `AlphaMask` is only a switch: 0.3 and 0.9 both give the configured colour, and 0 gives a
  // clear one. In the older method above, 0.3 is the opacity itself.
  return popLayout.AlphaMask > 0.0f ? config->AlphaBgColor() : Color::Black().WithAlpha(0.0f);
}

Handle<Image> AlphaBackGroundUtil::GetAlphaBG(const PopLayout& popLayout) {
  const auto container = popLayout.layout_SceneObject;
  if (!container) return nullptr;
  const auto child = container->GetTransform()->Find(ms_alpha_bg_name);
  const auto image = child ? child->GetComponent<Image>() : nullptr;
  // A named child without an image counts as no child, and the container's own image is taken.
  return image ? image : container->GetComponent<Image>();
}

void AlphaBackGroundUtil::ShowAlphaBG(const PopLayout& popLayout) {
  if (const auto image = GetAlphaBG(popLayout)) image->SetEnabled(true);
}

void AlphaBackGroundUtil::HideAlphaBG(const PopLayout& popLayout) {
  if (const auto image = GetAlphaBG(popLayout)) image->SetEnabled(false);
}

}  // namespace RQFrame
