#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Switches a button on or off after a delay. From the first frame until then, the button is the opposite.
class SetButtonInteractable : public Component {
 public:
  Handle<Button> target;
  /// In scaled seconds.
  float delayTime = 0.0f;
  bool isToInteractive = true;

 protected:
  void OnStarted() override;

 private:
  Steps SwitchLater();
};

}  // namespace RQFrame
