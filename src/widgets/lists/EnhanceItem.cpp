/*
 * Shows one carousel item as its view directs: the view supplies position, depth and scale, and
 * the item applies them to its transform. Selection colours the image and records the centred one
 * in a static shared by all items. A click goes the other way, asking the latest view to centre
 * this item.
 */
#include "widgets/lists/EnhanceItem.h"

#include "base/reflection/Register.h"
#include "widgets/lists/EnhanceScrollView.h"

namespace RQFrame {

RQ_CLASS(EnhanceItem, Component).Method("OnClickEnhanceItem", &EnhanceItem::OnClickEnhanceItem);

void EnhanceItem::OnClickEnhanceItem() {
  if (const auto view = EnhanceScrollView::GetInstance()) view->SetHorizontalTargetItemIndex(Handle(this));
}

void EnhanceItem::CenterFocus(bool isCenter) {
  // A carousel may be set up before it is first shown, and so before its items are created.
  if (!image) image = GetComponentInChildren<Image>(Inactive::Include);
  // An item without an image leaves the shared current image as it was.
  if (!image) return;
  image->SetColor(isCenter ? Color::White() : Color::Gray());
  if (isCenter) current_image_ = image;
}

void EnhanceItem::UpdateScrollViewItems(float x, float depth, int depthFactor, float itemCount, float y, float scale) {
  GetTransform()->SetLocalPosition({x, y, 1.0f});
  SetItemDepth(depth, depthFactor, itemCount);
  GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

void EnhanceItem::SetItemDepth(float depth, int, float itemCount) {
  // A depth of 0.5 among 5 items gives 2.5, cut to sibling index 2.
  GetTransform()->SetSiblingIndex(TruncateToInt(depth * itemCount));
}

void EnhanceItem::OnCreated() {
  if (const auto skin = SceneObject::Find("currentSkin")) current_image_ = skin->GetComponent<Image>();
  image = GetComponentInChildren<Image>();
  OnAwake();
}

}  // namespace RQFrame
