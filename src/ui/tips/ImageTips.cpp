/*
 * Shows a sprite beside the pointer. The one-time set-up in `Init` notes the canvas and the image,
 * and `SetTooltip` relies on both.
 */
#include "ui/tips/ImageTips.h"

#include "base/reflection/Register.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {
namespace {

constexpr float kFirstShift = 64.0f;

}  // namespace

RQ_CLASS(ImageTips, PointerTip).Method("HideTooltip", &ImageTips::HideTooltip);

Handle<ImageTips> ImageTips::CreateImageTips(Handle<Transform> parent) {
  const auto object = SceneObject::Create("ImageTips", parent);
  object->AddComponent<Image>();
  return SceneObjectExtension::GetOrAddComponent<ImageTips>(object);
}

void ImageTips::Init() {
  // `OnCreated` and `UIOverlay::SetTopCanvas` both call this. The later call ends here, so it
  // cannot hide a tip that is already showing.
  if (std::exchange(is_init_, true)) return;
  NoteCanvas();
  image_ = GetComponent<Image>();
  xShift = YShift = kFirstShift;
  HideTooltip();
}

void ImageTips::SetTooltip(std::shared_ptr<Sprite> image, Vector3 pointerPos, TipsAnchor anchor, float offsetX,
                           float offsetY) {
  image_->SetSprite(std::move(image));
  // Must come before the placing, which reads the rectangle's size.
  image_->SetNativeSize();
  xShift = offsetX;
  YShift = offsetY;
  ShowAt(PlaceBeside(ToParentSpace(pointerPos), SideOf(anchor, TipsAnchor::Center)));
}

}  // namespace RQFrame
