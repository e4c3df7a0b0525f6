/*
 * Two dropdown variants. One hooks a click listener onto each item that the base creates, and
 * turns the clicked item's place among its siblings into an option index. The other lets the base
 * handle a click or submit first, and then gives the resulting list its height.
 */
#include "widgets/controls/Dropdowns.h"

#include "base/reflection/Register.h"
#include "ui/pointer/ClickBehaviour.h"

namespace RQFrame {

RQ_CLASS(DropdownEx, Dropdown);
RQ_CLASS(DropdownFixedHeigth, Dropdown).Field("fixedHeigth", &DropdownFixedHeigth::fixedHeigth);

void DropdownEx::OnOptionSelected(Handle<SceneObject> item, const PointerEventData&) {
  const auto node = item->GetTransform();
  // The first child is the template of the others.
  if (onOptionSelecCB) onOptionSelecCB(node->Parent() ? node->SiblingIndex() - 1 : -1);
}

Handle<Toggle> DropdownEx::CreateItem(Handle<Toggle> item_template) {
  const Handle<Toggle> item = Dropdown::CreateItem(item_template);
  ClickBehaviour::RegisterEventListener(item->GetSceneObject(), Bind(this, &DropdownEx::OnOptionSelected));
  return item;
}

void DropdownFixedHeigth::SetFixedHeigth() {
  const auto node = GetTransform()->Find(kListName);
  // Only the height changes; the width is written back as it was.
  if (const auto list = node ? node->GetRectTransform() : nullptr)
    list->SetSizeDelta({list->SizeDelta().x, fixedHeigth});
}

void DropdownFixedHeigth::OnPointerClick(const PointerEventData& event) {
  Dropdown::OnPointerClick(event);
  SetFixedHeigth();
}

void DropdownFixedHeigth::OnSubmit(const EventData& event) {
  Dropdown::OnSubmit(event);
  SetFixedHeigth();
}

}  // namespace RQFrame
