#pragma once

#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

class TextLanguage;

/// The script of the dialog that asks the player to accept the privacy policy. There is no other way out of it.
class PrivateLoginDialog : public RQBehaviour {
 public:
  /// It runs once, after the acceptance has been stored and before the dialog closes.
  void SetCallback(Action callback) { callback_ = std::move(callback); }

 protected:
  void OnStarted() override;

 private:
  void InitLang(const TextLanguage& language);
  void OnAcceptClicked();
  void Accept();

  Action callback_;
  bool is_accepted_ = false;
};

}  // namespace RQFrame
