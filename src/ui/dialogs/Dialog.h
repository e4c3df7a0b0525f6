#pragma once

#include <optional>
#include <string>

#include "ui/popups/PopLayout.h"

namespace RQFrame {

/// A message box with a confirm button, a cancel button if wanted, and perhaps a title. See `DialogUtils`.
///
/// The root of its template has a `SceneObjectList` with the buttons "confirm" and "cancel" and the text "content".
/// The title is the text of any node named "head".
class Dialog : public PopLayout {
 public:
  /// Each runs after its button has disposed the dialog.
  Action confirmListener;
  Action cancelListener;
  /// Hides the cancel button and centres the other one.
  bool only_confirm;

  /// A stage pop-up, until `IsSystemDialog` is set.
  Dialog(OptionalText resBundle, OptionalText resName, std::string name, bool mode, bool only_confirm)
      : PopLayout(std::move(resBundle), std::move(resName), std::move(name), mode, false), only_confirm(only_confirm) {}

  /// Before the content has loaded, the message is kept for it.
  void setText(std::string text);
  /// Before the content has loaded, this does nothing: call it from a loaded callback.
  void setTitle(const std::string& title);

  void NotifyLoaded() override;

 private:
  void setTextOnSceneObject(const std::string& text);
  void WireButtons();
  void confirm();
  void cancel();

  std::optional<std::string> text_to_set_;
};

}  // namespace RQFrame
