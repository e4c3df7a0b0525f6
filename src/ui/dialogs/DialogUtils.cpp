/*
 * Builds and shows the stock pop-ups. Each dialog shortcut packs its arguments into a
 * `DialogRequest`, which `ShowOnMainThread` either shows at once or queues as a task for the main
 * thread. `ShowNow` makes the dialog, sets its flags, listeners and message, and leaves the labels
 * and the title to a callback that waits for the template. The time panel and the search for the
 * top pop-up work on the pop-up objects directly, without that thread check.
 */
#include "ui/dialogs/DialogUtils.h"

#include "engine/ui/text/Text.h"
#include "foundation/system/RQApplication.h"
#include "foundation/system/SystemManager.h"
#include "ui/binding/SceneObjectList.h"
#include "ui/dialogs/StockTemplates.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {
namespace {

/// All that a shortcut asks for, as plain values that can cross to the main thread.
struct DialogRequest {
  // A shortcut that names no template gets the text dialog. The strings are owned copies, so that
  // a queued request does not depend on its caller's arguments.
  std::string Bundle = kTextDialog.Bundle;
  std::string Name = kTextDialog.Name;
  bool IsModal = false;
  bool IsSystem = false;
  bool IsBlurred = false;
  bool OnlyConfirm = false;
  Action OnConfirm = nullptr;
  Action OnCancel = nullptr;
  // From here on, nullopt means that the setter is not called and the template keeps its own text.
  // An empty string counts as given and is passed on.
  std::optional<std::string> Message = std::nullopt;
  std::optional<std::string> Title = std::nullopt;
  std::optional<std::string> ConfirmLabel = std::nullopt;
  std::optional<std::string> CancelLabel = std::nullopt;
};

std::shared_ptr<Dialog> ShowNow(const DialogRequest& request) {
  const auto dialog = New<Dialog>(request.Bundle, request.Name, "", request.IsModal, request.OnlyConfirm);
  dialog->IsSystemDialog = request.IsSystem;
  dialog->IsBlurBackGround = request.IsBlurred;
  dialog->confirmListener = request.OnConfirm;
  dialog->cancelListener = request.OnCancel;
  if (request.Message) dialog->setText(*request.Message);
  // The request is captured by copy, because loading may end after this function has returned. The
  // dialog is captured as a raw pointer under `BindWeak`, since a shared pointer inside a callback
  // that the dialog itself holds would keep it alive.
  dialog->AddNotifyLoadedCB(BindWeak(dialog, [self = dialog.get(), request] {
    DialogUtils::setDlgBtnText(*self, request.ConfirmLabel, request.CancelLabel);
    if (request.Title) self->setTitle(*request.Title);
  }));
  // Comes last, so that the flags, the listeners and the loaded callback are in place by the time
  // the dialog is shown.
  dialog->show();
  return dialog;
}

// Taken by value, so that it can be moved into the task. Without a system manager a request from
// another thread is dropped, and its caller gets the same null as for a queued one.
std::shared_ptr<Dialog> ShowOnMainThread(DialogRequest request) {
  if (RQApplication::IsMainThread()) return ShowNow(request);
  if (auto* system = SystemManager::Instance()) {
    system->AddTaskInMainThread([request = std::move(request)] { ShowNow(request); });
  }
  return nullptr;
}

void Relabel(Handle<SceneObject> button, const std::optional<std::string>& text) {
  // Inactive children are searched too, so a label is found even while its button is hidden. A
  // null button gives a null label, and the call then does nothing.
  const auto label = button ? button->GetComponentInChildren<Text>(Inactive::Include) : nullptr;
  if (label && text) label->SetText(*text);
}

}  // namespace

std::shared_ptr<Dialog> DialogUtils::ShowTxtDialogCustom(std::string txt, bool mode, Action confirmCallBack,
                                                         OptionalText comfirmText, Action cancelCallBack,
                                                         OptionalText cancelText, bool isSystemDialog, bool isBlurBg) {
  // Designated initialisers must follow the order of the fields in `DialogRequest`. A field left
  // out, such as `Bundle` here, keeps its default.
  return ShowOnMainThread({.IsModal = mode,
                           .IsSystem = isSystemDialog,
                           .IsBlurred = isBlurBg,
                           .OnConfirm = std::move(confirmCallBack),
                           .OnCancel = std::move(cancelCallBack),
                           .Message = std::move(txt),
                           .ConfirmLabel = std::move(comfirmText),
                           .CancelLabel = std::move(cancelText)});
}

std::shared_ptr<Dialog> DialogUtils::ShowTxtDialog(std::string txt, bool mode, Action confirmCallBack,
                                                   Action cancelCallBack, bool isSystemDialog, bool isBlurBg) {
  return ShowTxtDialogCustom(std::move(txt), mode, std::move(confirmCallBack), std::nullopt, std::move(cancelCallBack),
                             std::nullopt, isSystemDialog, isBlurBg);
}

std::shared_ptr<Dialog> DialogUtils::ShowConfirmDialog(std::string txt, bool mode, Action confirmCallBack,
                                                       bool isSystemDialog, bool isBlurBg) {
  // `OnCancel` stays null, as there is no cancel button to call it.
  return ShowOnMainThread({.IsModal = mode,
                           .IsSystem = isSystemDialog,
                           .IsBlurred = isBlurBg,
                           .OnlyConfirm = true,
                           .OnConfirm = std::move(confirmCallBack),
                           .Message = std::move(txt)});
}

std::shared_ptr<Dialog> DialogUtils::ShowConfirmBigDialog(std::string txt, bool mode, Action confirmCallBack,
                                                          bool isSystemDialog, bool isBlurBg, OptionalText title) {
  return ShowOnMainThread({.Bundle = kBigDialog.Bundle,
                           .Name = kBigDialog.Name,
                           .IsModal = mode,
                           .IsSystem = isSystemDialog,
                           .IsBlurred = isBlurBg,
                           .OnlyConfirm = true,
                           .OnConfirm = std::move(confirmCallBack),
                           .Message = std::move(txt),
                           .Title = std::move(title)});
}

void DialogUtils::ShowDialog(std::string resBundle, std::string resName, bool mode, Action confirmCallBack,
                             Action cancelCallBack, bool isSystemDialog) {
  // `Message` is left out, so `setText` is not called and the template's wording stands.
  ShowOnMainThread({.Bundle = std::move(resBundle),
                    .Name = std::move(resName),
                    .IsModal = mode,
                    .IsSystem = isSystemDialog,
                    .OnConfirm = std::move(confirmCallBack),
                    .OnCancel = std::move(cancelCallBack)});
}

void DialogUtils::setDlgBtnText(const Dialog& askDialog, const OptionalText& comfirmText,
                                const OptionalText& cancelText) {
  const auto parts = askDialog.GetScript<SceneObjectList>();
  // A dialog whose content carries no such list keeps its labels, without an error.
  if (!parts) return;
  Relabel(parts->Find("confirm"), comfirmText);
  Relabel(parts->Find("cancel"), cancelText);
}

std::shared_ptr<PopLayout> DialogUtils::ShowTimePanel() {
  // The last two arguments are modal and system, in the order that `ShowPopLayout` uses.
  const auto popup = New<PopLayout>(kTimePanel.Bundle, kTimePanel.Name, "", true, false);
  popup->show();
  return popup;
}

std::shared_ptr<PopLayout> DialogUtils::getTopPopLayout() {
  // The order in the braces is the priority: a pop-up on the system's stack wins over one on the
  // stage's. Either stack may be null and is then passed over.
  for (const auto& stack : {PopManager::OfSystem(), PopManager::OfCurrentStage()}) {
    if (const auto top = stack ? stack->GetTopPopLayout() : nullptr) return top;
  }
  return nullptr;
}

}  // namespace RQFrame
