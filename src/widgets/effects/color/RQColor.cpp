/*
 * Changes to the switch or the colour end in `updateColor`, which has the base's `Update` paint or
 * restore. The image overrides remember each image's colour for the way back.
 */
#include "widgets/effects/color/RQColor.h"

#include "base/reflection/Register.h"
#include "engine/ui/graphics/Image.h"

namespace RQFrame {
namespace {

bool IsWhite(Color color) {
  const auto [r, g, b, a] = color - Color::White();
  // Alpha counts too: white at half alpha gives 0.25 and is not white.
  return r * r + g * g + b * b + a * a < 1e-10f;
}

}  // namespace

RQ_CLASS(RQColor, RecolorEffect)
    .Field("textColor", &RQColor::textColor)
    .Property("enableColor", &RQColor::enableColor, &RQColor::SetEnableColor)
    .Method("setColor", &RQColor::setColor)
    .Method("updateColor", &RQColor::updateColor);

void RQColor::SetEnableColor(bool enable) {
  is_switched_on_ = enable;
  updateColor();
}

void RQColor::setColor(Color color) {
  textColor = color;
  updateColor();
}

void RQColor::updateColor() { Update(is_switched_on_ && !IsWhite(textColor), textColor); }

void RQColor::RecolorImage(Handle<Image> image) {
  // Keeps the first entry, so painting red and then blue still restores the original colour.
  saved_images_.try_emplace(image, image->GetColor());
  image->SetColor(textColor);
}

void RQColor::RestoreImage(Handle<Image> image) {
  if (const auto saved = saved_images_.find(image); saved != saved_images_.end()) image->SetColor(saved->second);
}

}  // namespace RQFrame
