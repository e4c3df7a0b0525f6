/*
 * Creates the system's stack and shows dialogs on it. The stack is passed explicitly because the
 * pop-up's false system flag would otherwise select the current stage's.
 */
#include "foundation/system/SystemManager.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {

void SystemManager::CreatePopManager() { PopManager = New<RQFrame::PopManager>(); }

std::shared_ptr<PopLayout> SystemManager::ShowDialog(const Type& panelClass, bool mode) {
  const auto popup = New<PopLayout>(mode, false);
  popup->setContent(panelClass, std::nullopt, PopManager);
  popup->show(PopManager);
  return popup;
}

}  // namespace RQFrame
