#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The overlay's row of buttons. Each runs whatever `DebugActionMgr` holds for it at the time of the click, and any may
/// be left unset.
class TestShortcut : public Component {
 public:
  Handle<Button> testReConnectBtn;
  Handle<Button> testSettingBtn;
  Handle<Button> checkObjectBtn;
  Handle<Button> checkCacheBtn;
  Handle<Button> ACTION_T1_Btn;
  Handle<Button> ACTION_T2_Btn;
  Handle<Button> ACTION_T3_Btn;
  Handle<Button> ACTION_T4_Btn;

 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
