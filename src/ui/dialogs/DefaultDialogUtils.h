#pragma once

#include <memory>
#include <string>

#include "ui/dialogs/Dialog.h"

namespace RQFrame {

/// Shows text dialogs from a template that the game can replace. Any thread.
class DefaultDialogUtils {
 public:
  /// The stock text dialog, until `InitDefaultDialogUI` names another.
  static std::string DefaultDialog_resBundle();
  static std::string DefaultDialog_resName();
  static void InitDefaultDialogUI(std::string resBundle, std::string resName);

  /// Gives the dialog at once, and shows it on the main thread; a system dialog not before the system's stack has its
  /// root. Later pop-ups do not hide it. When a part of the template's address is empty: an error line and null.
  static std::shared_ptr<Dialog> ShowTxtDialog(std::string txt, bool mode, Action confirmCallBack,
                                               Action cancelCallBack, bool isSystemDialog, bool isBlurBg,
                                               bool only_confirm);

 private:
  static void Present(const std::shared_ptr<Dialog>& dialog, std::string text);
  static Steps DelayShowDialog(std::shared_ptr<Dialog> dialog);
};

}  // namespace RQFrame
