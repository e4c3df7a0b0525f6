/*
 * Ties each button to an action type once, at the start, and leaves the lookup to the click.
 * Actions can therefore be added, replaced or cleared later without touching the buttons. A click
 * whose type has no action does nothing.
 */
#include "devtools/overlay/TestShortcut.h"

#include "base/reflection/Register.h"
#include "devtools/overlay/DebugActionMgr.h"

namespace RQFrame {
namespace {

void Connect(Handle<Button> button, ACTION_TYPE type) {
  if (!button) return;
  button->Clicked += [type] {
    // The local copy keeps the action alive while it runs, even if it replaces or clears its own
    // entry.
    if (const Action action = DebugActionMgr::getInstance()->getAction(type)) action();
  };
}

}  // namespace

RQ_CLASS(TestShortcut, Component)
    .Field("testReConnectBtn", &TestShortcut::testReConnectBtn)
    .Field("testSettingBtn", &TestShortcut::testSettingBtn)
    .Field("checkObjectBtn", &TestShortcut::checkObjectBtn)
    .Field("checkCacheBtn", &TestShortcut::checkCacheBtn)
    .Field("ACTION_T1_Btn", &TestShortcut::ACTION_T1_Btn)
    .Field("ACTION_T2_Btn", &TestShortcut::ACTION_T2_Btn)
    .Field("ACTION_T3_Btn", &TestShortcut::ACTION_T3_Btn)
    .Field("ACTION_T4_Btn", &TestShortcut::ACTION_T4_Btn);

void TestShortcut::OnStarted() {
  using enum ACTION_TYPE;
  Connect(testReConnectBtn, ACTION_RECONNECTION);
  Connect(testSettingBtn, ACTION_SHOW_TEST_SETTING_DAILOG);
  Connect(checkObjectBtn, ACTION_CheckObject);
  Connect(checkCacheBtn, ACTION_CheckCache);
  Connect(ACTION_T1_Btn, ACTION_T1);
  Connect(ACTION_T2_Btn, ACTION_T2);
  Connect(ACTION_T3_Btn, ACTION_T3);
  Connect(ACTION_T4_Btn, ACTION_T4);
}

}  // namespace RQFrame
