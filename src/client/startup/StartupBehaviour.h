#pragma once

#include "engine/ui/text/Text.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// The script of the start-up panel: it shows the version, loads the language, and then calls `Show`.
class StartupBehaviour : public RQBehaviour {
 public:
  /// May be absent.
  Handle<Text> lblVersion;

  /// Asks for consent and starts the version check, which does not wait for the answer.
  void Show();
  void ShowPrivateLoginDialog();

 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
