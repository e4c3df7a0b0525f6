/*
 * Reaches the activity and its view by name over the Java bridge.
 */
#include "platform/java/AndroidPlayer.h"

#include "engine/app/Screen.h"

namespace Engine {

JavaObject AndroidPlayer::CurrentActivity() { return JavaClass(kClassName).Get<JavaObject>("currentActivity"); }

int32_t AndroidPlayer::CoveredHeight(const JavaObject& activity) {
  const auto view = activity.Get<JavaObject>("player").Call<JavaObject>("getView");
  const JavaObject visible = JavaClass("android.graphics.Rect").New();
  // Java fills in the rectangle it is given. If 1200 of 2000 pixels are visible, the result is
  // 800.
  view.Call("getWindowVisibleDisplayFrame", visible);
  return Screen::Height() - visible.Call<int32_t>("height");
}

}  // namespace Engine
