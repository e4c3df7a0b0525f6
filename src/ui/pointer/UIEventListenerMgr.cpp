/*
 * Gives the screen's size with a fallback, and removes listeners of all kinds from an object.
 */
#include "ui/pointer/UIEventListenerMgr.h"

#include "engine/app/Screen.h"

namespace RQFrame {

float UIEventListenerMgr::ScreenWidth() { return Screen::Width() == 0 ? 1920.0f : Screen::Size().x; }

float UIEventListenerMgr::ScreenHeight() { return Screen::Height() == 0 ? 1080.0f : Screen::Size().y; }

void UIEventListenerMgr::ClearAllEventListener(Handle<SceneObject> node) {
  if (!node) return;
  // Asking for the base type finds each derived kind as well.
  for (const auto& listener : node->GetComponents<PointerEventListener>()) DestroyNow(listener);
}

}  // namespace RQFrame
