/*
 * Stretches the picture's anchors over the parent, then pushes its edges outwards by an amount
 * that depends on both aspect ratios. `ApplyLayout` repeats this from the parent's current size.
 */
#include "widgets/adapters/ImageAspectFix.h"

#include "base/reflection/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"

namespace RQFrame {

RQ_CLASS(ImageAspectFix, LayoutComponent, ILayoutController);

void ImageAspectFix::UpdateSize() {
  // `PictureSize` relies on this test: when there is no `Image`, it uses the `RawImage` without
  // checking.
  if (!GetComponent<Image>() && !GetComponent<RawImage>()) return;
  const auto rect = GetRectTransform();
  rect->SetAnchorMin(Vector2::Zero());
  rect->SetAnchorMax(Vector2::One());

  const auto parent = rect->Parent().As<RectTransform>();
  const auto picture = PictureSize();
  if (!parent || !picture) return;
  if (const auto overflow = Overflow(parent->GetRect().Size(), *picture)) rect->SetOffsets(-*overflow, *overflow);
}

std::optional<Vector2> ImageAspectFix::PictureSize() const {
  if (const auto image = GetComponent<Image>()) {
    return IsAlive(image->GetSprite()) ? std::optional(image->GetSprite()->Area().Size()) : std::nullopt;
  }
  const auto& texture = GetComponent<RawImage>()->GetTexture();
  if (!IsAlive(texture)) return std::nullopt;
  return Vector2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

std::optional<Vector2> ImageAspectFix::Overflow(Vector2 parent, Vector2 picture) {
  const float aspect = parent.x / parent.y;
  const float picture_aspect = picture.x / picture.y;
  // The height fits exactly and the surplus width is halved between the sides. A 1920x1080 picture
  // in a 1024x768 parent becomes about 1365 wide and overflows by about 171 on each side.
  if (aspect <= picture_aspect) return Vector2{(parent.y * picture_aspect - parent.x) / 2.0f, 0.0f};
  // Tested from the widest range down, so the first match is the right one: 2.05 fails here and
  // takes the next.
  if (aspect >= iPhoneXRadio) return Vector2{ScaleOffsetDefaultIX, ScaleOffsetY};
  if (aspect >= DEFAULTRadio) return Vector2{ScaleOffsetDefault, ScaleOffsetY};
  if (aspect >= IPHONE6Radio) return Vector2{ScaleOffsetIphone6, ScaleOffsetY};
  return std::nullopt;
}

}  // namespace RQFrame
