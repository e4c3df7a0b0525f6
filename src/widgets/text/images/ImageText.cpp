/*
 * Turns a string into child images, one for each UTF-16 unit, by finding the unit in `pattern` and
 * taking the sprite at the same index. `SetValue` and inspector edits only raise `needs_refresh_`;
 * `OnFrame` lowers it and redraws along one of two paths. The cached path reuses `images`, while
 * the other destroys the objects of the last redraw and fills the children again. Code that writes
 * the public fields directly raises no flag, so its change waits for the next redraw.
 */
#include "widgets/text/images/ImageText.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LineLayoutGroup.h"

namespace RQFrame {

#define RQ_REDRAWN_BY(field) \
  Property(#field, &ImageText::Read<&ImageText::field>, &ImageText::Edit<&ImageText::field, decltype(field)>)

RQ_CLASS_PRIVATE(ImageText, Component)
    .RQ_REDRAWN_BY(sprites)
    .RQ_REDRAWN_BY(pattern)
    .RQ_REDRAWN_BY(useCacheImage)
    .RQ_REDRAWN_BY(images)
    .RQ_REDRAWN_BY(fitSelf)
    .Property("value", &ImageText::value, &ImageText::SetValue);

#undef RQ_REDRAWN_BY

void ImageText::SetValue(std::optional<std::string> value) {
  // An equal value costs no redraw. An absent value is not equal to an empty string, which does
  // redraw, with no characters.
  if (value == value_) return;
  value_ = std::move(value);
  needs_refresh_ = true;
}

std::shared_ptr<Sprite> ImageText::GetSpriteWithChar(char16_t character) const {
  // For a character that `pattern` lacks, `find` gives npos, so the one comparison covers that
  // case as well as a pattern longer than the list. With pattern "0123" and three sprites, '2'
  // gives sprite 2 and '3' gives null.
  const size_t index = ToUtf16(pattern).find(character);
  return index < sprites.size() ? sprites[index] : nullptr;
}

void ImageText::sortSprites() {
  const auto name = [](const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->Name() : ""; };
  const auto precedes = [](const auto& left, const auto& right) { return CompareLinguistically(left, right) < 0; };
  // Null sprites sort under an empty name. `pattern` is not reordered along with the sprites, so
  // sorting can change which character each one draws.
  std::ranges::stable_sort(sprites, precedes, name);
}

void ImageText::UpdateValueInCacheImage() {
  const std::u16string characters = ToUtf16(value_.value_or(""));
  // Dead handles must go first, since the front image is the model for copies and the others are
  // dereferenced below.
  std::erase_if(images, [](const Handle<Image>& image) { return !image; });
  while (images.size() < characters.size()) {
    images.push_back(images.empty() ? SceneObject::CreateRect("", GetTransform())->AddComponent<Image>()
                                    : Instantiate(images.front(), GetTransform()));
    images.back()->SetName(std::to_string(images.size()));
  }
  for (size_t index = 0; index < images.size(); ++index) {
    const Handle<Image> image = images[index];
    image->GetSceneObject()->SetActive(index < characters.size());
    if (index >= characters.size()) continue;
    image->SetSprite(GetSpriteWithChar(characters[index]));
    image->GetTransform()->SetSiblingIndex(static_cast<int>(index));
  }
}

void ImageText::Reset() {
  // The member is emptied before the first object is destroyed, so it never lists objects that are
  // already gone.
  for (const auto& object : std::exchange(character_objects_, {})) Engine::DestroyNow(object);
}

void ImageText::UpdateValue() {
  if (!value_) return;
  const std::u16string characters = ToUtf16(*value_);
  // Taken before any object is created, so that its size still separates the children to reuse
  // from the new ones.
  const std::vector<Handle<Transform>> children = GetTransform()->Children();
  character_objects_.clear();
  for (size_t index = 0; index < characters.size(); ++index) {
    const std::string name = ToUtf8(characters.substr(index, 1));
    const auto object = index < children.size() ? children[index]->GetSceneObject() : CreateObject(name);
    if (index < children.size()) InitObject(object, name);
    character_objects_.push_back(object);
    if (const auto image = object->GetComponent<Image>()) {
      image->SetSprite(GetSpriteWithChar(characters[index]));
      image->SetNativeSize();
    }
  }
  // Walks back over the surplus only: with five children and three characters it destroys children
  // 4 and 3, and with too few children it does not run.
  for (size_t index = children.size(); index-- > characters.size();) {
    if (children[index]) children[index]->GetSceneObject()->DestroyNow();
  }
  // Comes last because `GetSize` adds up the children that remain, at the sizes set above.
  if (!fitSelf) ResetSize();
}

void ImageText::ResetSize() {
  const auto fitter = GetComponent<ContentSizeFitter>();
  if ((fitter && fitter->Enabled()) || !GetComponent<HorizontalLayoutGroup>()) return;
  if (const auto rect = GetRectTransform()) rect->SetSizeDelta(GetSize());
}

Vector2 ImageText::GetSize() const {
  Vector2 size;
  for (const auto& child : GetTransform()->ChildObjects()) {
    if (const auto rect = child->GetRectTransform()) size = {size.x + rect->GetRect().width, rect->GetRect().height};
  }
  const auto group = GetComponent<HorizontalLayoutGroup>();
  if (!group) return size;
  // Three children have two gaps, and no children have none rather than minus one. With widths of
  // 20, a spacing of 5 and a horizontal padding of 4, the width is 60 + 10 + 4 = 74.
  const auto gaps = static_cast<float>(std::max(GetTransform()->ChildCount() - 1, 0));
  return size + Vector2{group->Spacing() * gaps + group->Padding().Along(0), group->Padding().Along(1)};
}

void ImageText::InitObject(Handle<SceneObject> object, std::string name) {
  object->SetName(std::move(name));
  const auto rect = object->AddComponent<RectTransform>();
  rect->SetParent(GetTransform());
  rect->SetAnchoredPosition3D({});
  rect->SetLocalRotation({});
  rect->SetLocalScale(Vector3::One());
}

Handle<SceneObject> ImageText::CreateObject(std::string name) {
  const auto object = SceneObject::CreateRect(name, GetTransform());
  object->AddComponent<Image>();
  InitObject(object, std::move(name));
  return object;
}

void ImageText::OnFrame() {
  // Lowered before the redraw, so that a change made during it is drawn in the next frame.
  if (!std::exchange(needs_refresh_, false)) return;
  if (useCacheImage) return UpdateValueInCacheImage();
  Reset();
  UpdateValue();
}

}  // namespace RQFrame
