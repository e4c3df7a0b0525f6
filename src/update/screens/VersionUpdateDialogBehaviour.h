#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// The script of the notice that announces an update with the texts of the version description. Confirming starts a
/// resource update and closes the notice; for a store update it opens the store's page, and the notice stays.
class VersionUpdateDialogBehaviour : public RQBehaviour {
 public:
  /// The notice's own heading; then the version's title and message.
  Handle<Text> titleLbl;
  Handle<Text> contentLbl;
  Handle<Text> contentTxt;

  Handle<Button> updateBtn;
  Handle<Text> confirmLbl;
  /// Opens the fan page, and is hidden when the description names none.
  Handle<Button> fangBtn;
  Handle<Text> fanLabel;
  /// Always hidden.
  Handle<Button> btnCancel;
  /// For the game's own use.
  Handle<RawImage> tipImage;

  /// Call it before the notice's first frame. `updateType` is one of `UpdateType`.
  void InitUpdateType(int32_t updateType, Action start_ResourceUpdate);

  /// Fills the texts, in the current language or else in English, and takes the two addresses.
  void UpateNotices();
  void UpdateBtns();

  void OnConfirmClicked();
  void OnFanPageClicked();
  void OnCancelClicked() { Close(); }

 protected:
  void OnStarted() override;

 private:
  void Close() const;

  int32_t update_type_ = 0;
  Action start_resource_update_;
  std::string fans_url_;
  std::string store_update_url_;
};

}  // namespace RQFrame
