/*
 * Switching goes through the base's `Update`; the overrides here swap each image's material for
 * the grey one and back, using the materials saved at first greying.
 */
#include "widgets/effects/color/RQGray.h"

#include "base/reflection/Register.h"
#include "engine/ui/graphics/Image.h"

namespace RQFrame {

RQ_CLASS(RQGray, RecolorEffect)
    .Field("imageGrayMaterial", &RQGray::imageGrayMaterial)
    .Field("textGrayColor", &RQGray::textGrayColor)
    .Property("enableGray", &RQGray::enableGray, &RQGray::SetEnableGray)
    .Method("setGray", &RQGray::setGray)
    .Method("updateGray", &RQGray::updateGray);

void RQGray::setGray(bool gray) {
  is_switched_on_ = gray;
  updateGray();
}

void RQGray::RecolorImage(Handle<Image> image) {
  // An existing entry stays, so greying twice does not save the grey material as the original.
  saved_images_.try_emplace(image, image->OwnMaterial());
  image->SetMaterial(imageGrayMaterial);
}

void RQGray::RestoreImage(Handle<Image> image) {
  if (const auto saved = saved_images_.find(image); saved != saved_images_.end()) image->SetMaterial(saved->second);
}

}  // namespace RQFrame
