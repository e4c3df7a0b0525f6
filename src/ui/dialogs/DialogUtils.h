#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/reflection/Type.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "ui/dialogs/Dialog.h"

namespace RQFrame {

/// Pop-ups in one call. `mode` true means modal. A template that does not load disposes its pop-up without a word.
class DialogUtils {
 public:
  using OptionalText = std::optional<std::string>;

  // The stock dialogs, from any thread. Off the main thread they give null, and show the dialog in a later frame.

  /// With both buttons; a label that is not given stays the template's.
  static std::shared_ptr<Dialog> ShowTxtDialogCustom(std::string txt, bool mode, Action confirmCallBack,
                                                     OptionalText comfirmText, Action cancelCallBack,
                                                     OptionalText cancelText, bool isSystemDialog, bool isBlurBg);
  static std::shared_ptr<Dialog> ShowTxtDialog(std::string txt, bool mode, Action confirmCallBack,
                                               Action cancelCallBack, bool isSystemDialog, bool isBlurBg);
  /// With the confirm button only.
  static std::shared_ptr<Dialog> ShowConfirmDialog(std::string txt, bool mode, Action confirmCallBack,
                                                   bool isSystemDialog, bool isBlurBg);
  static std::shared_ptr<Dialog> ShowConfirmBigDialog(std::string txt, bool mode, Action confirmCallBack,
                                                      bool isSystemDialog, bool isBlurBg,
                                                      OptionalText title = std::nullopt);
  /// Any dialog template, with both buttons and its own message.
  static void ShowDialog(std::string resBundle, std::string resName, bool mode, Action confirmCallBack,
                         Action cancelCallBack, bool isSystemDialog);

  // Main thread only.

  /// Relabels the buttons of a dialog that has loaded.
  static void setDlgBtnText(const Dialog& askDialog, const OptionalText& comfirmText, const OptionalText& cancelText);

  /// Any template, with a script of class `T` that `loadedCB` is given once the content has loaded.
  template <std::derived_from<Component> T>
  static std::shared_ptr<PopLayout> ShowPopLayout(std::string path, std::string name,
                                                  Delegate<void(Handle<T>)> loadedCB, bool mode, bool isSystemDialog,
                                                  bool disposeWhenEsc, float AlphaMask) {
    const auto popup = New<PopLayout>(std::move(path), std::move(name), ClassOf<T>().FullName(), mode, isSystemDialog);
    popup->DisposeWhenEsc = disposeWhenEsc;
    popup->AlphaMask = AlphaMask;
    popup->AddNotifyLoadedCB(BindWeak(popup, [self = popup.get(), loadedCB] {
      if (!self->template_SceneObject) return;
      const auto script = SceneObjectExtension::GetOrAddComponent<T>(self->template_SceneObject);
      if (loadedCB) loadedCB(script);
    }));
    popup->show();
    return popup;
  }

  /// The loading panel, modal and on the stage's stack.
  static std::shared_ptr<PopLayout> ShowTimePanel();
  /// The top of the system's stack, or else of the current stage's; null when both are empty.
  static std::shared_ptr<PopLayout> getTopPopLayout();
};

}  // namespace RQFrame
