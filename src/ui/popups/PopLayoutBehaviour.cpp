/*
 * Lets a script on a pop-up's content close it, through a weak link that does not keep it alive.
 */
#include "ui/popups/PopLayoutBehaviour.h"

#include "base/reflection/Register.h"
#include "ui/popups/PopLayout.h"

namespace RQFrame {

RQ_CLASS(PopLayoutBehaviour, RQBehaviour).Method("Dispose", &PopLayoutBehaviour::Dispose);

void PopLayoutBehaviour::Dispose() {
  if (const auto popup = layout.lock()) popup->Dispose();
}

}  // namespace RQFrame
