#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// The script of the dialog that asks whether personal data may be sold for advertising. While it is open, the pop-ups
/// of the stage that it came over are shrunk out of sight.
class PrivateCPRADialog : public RQBehaviour {
 public:
  // The template sets these.

  /// Confirming forbids the sale.
  Handle<Button> btnConfirm;
  Handle<Button> btnCancel;
  /// Both open `privacyUrl`.
  Handle<Button> PrivacyBtn1;
  Handle<Button> PrivacyBtn2;
  Handle<Text> private0;
  Handle<Text> private1;
  Handle<Text> private2;

  /// Where the law's text is published.
  std::string privacyUrl = "https://glimmerdell.example/privacy/cpra";

  /// It runs after either answer has been stored.
  void SetCallback(Action callback) { callback_ = std::move(callback); }

 protected:
  void OnAttached() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void ShrinkStagePopUps();
  void Answer(int32_t answer);

  Action callback_;
  Handle<Transform> pop_list_;
  std::optional<Vector3> earlier_scale_;
};

}  // namespace RQFrame
