/*
 * Fills a loaded pop-up with its message and wires its buttons. Text that comes before the content
 * is stored, and loading then writes it and connects the buttons; later text is written directly.
 * Each write also schedules a short delay, after which the message is placed by its measured
 * height. A button disposes the dialog first and then calls the matching listener.
 */
#include "ui/dialogs/Dialog.h"

#include "actions/callbacks/CCCallFunc.h"
#include "actions/composite/CCSequence.h"
#include "actions/nodes/CCNode.h"
#include "base/reflection/Register.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMesh.h"
#include "foundation/objects/RQCallback.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "foundation/scene/TransformExtension.h"
#include "ui/binding/SceneObjectList.h"

namespace RQFrame {
namespace {

using namespace RQAction;

constexpr float kConfirmBesideCancelX = -130.0f;
/// Long enough for the layout to have sized the message.
constexpr float kLayoutSeconds = 0.02f;

void WriteMessage(const SceneObject& content, const std::string& text) {
  // The first kind of label found is written; content with neither is left as it is.
  if (const auto label = content.GetComponent<Text>()) {
    label->SetText(text);
  } else if (const auto mesh = content.GetComponent<TextMesh>()) {
    mesh->Text = text;
  }
}

void HangBelowAnchor(Handle<RectTransform> rect) {
  // A message 120 high gets y = -120, so it moves down by its own height. Its x is kept and z
  // becomes 0. The node may have gone during the delay, hence the check.
  if (rect) rect->SetAnchoredPosition3D({rect->AnchoredPosition().x, -rect->SizeDelta().y, 0.0f});
}

}  // namespace

RQ_CLASS(Dialog, PopLayout);

void Dialog::setText(std::string text) {
  if (IsInited) {
    // An older stored text must not overwrite this one later.
    text_to_set_.reset();
    setTextOnSceneObject(text);
  } else {
    text_to_set_ = std::move(text);
  }
}

void Dialog::setTitle(const std::string& title) {
  const auto head = layout_SceneObject ? SceneObjectUtils::FindChildByName(layout_SceneObject, "head") : nullptr;
  if (const auto label = head ? head->GetComponent<Text>() : nullptr) label->SetText(title);
}

void Dialog::NotifyLoaded() {
  PopLayout::NotifyLoaded();
  // Taking the text out of the store means that it is written once. An empty string still counts
  // as a text; only an unset one is skipped.
  if (const auto text = std::exchange(text_to_set_, std::nullopt)) setTextOnSceneObject(*text);
  WireButtons();
}

void Dialog::setTextOnSceneObject(const std::string& text) {
  const auto parts = GetScript<SceneObjectList>();
  const auto content = parts ? parts->Find("content") : nullptr;
  if (!content) return;
  WriteMessage(*content, text);

  // The height is read when this runs and not now, since the new text has not been laid out yet.
  const Action drop = [rect = content->GetRectTransform()] { HangBelowAnchor(rect); };
  const auto node = New<CCNode>();
  node->CombineSceneObject(parts->GetSceneObject());
  node->RunAction(New<CCSequence>(New<CCDelayTime>(kLayoutSeconds), New<CCCallFunc>(drop)));
}

// Call this once for each loaded content, because every call adds further click handlers. The
// choice of a single button is read here, so changing it afterwards does not move or hide
// anything.
void Dialog::WireButtons() {
  const auto parts = GetScript<SceneObjectList>();
  if (!parts) return;
  if (const auto node = parts->Find("confirm")) {
    node->SetActive(true);
    // Alone, the button sits at x = 0; beside the cancel button it moves to -130.
    TransformExtension::SetLocalPositionX(node->GetTransform(), only_confirm ? 0.0f : kConfirmBesideCancelX);
    if (const auto button = node->GetComponent<Button>()) button->Clicked += BindWeak(this, &Dialog::confirm);
  }
  if (const auto node = parts->Find("cancel")) {
    node->SetActive(!only_confirm);
    if (const auto button = node->GetComponent<Button>()) button->Clicked += BindWeak(this, &Dialog::cancel);
  }
}

void Dialog::confirm() {
  Dispose();
  RQCallback::Call(confirmListener);
}

void Dialog::cancel() {
  Dispose();
  RQCallback::Call(cancelListener);
}

}  // namespace RQFrame
