/*
 * Lets a script find its pop-up through the holder beside it; a destroyed script, or one without a
 * holder, gets null.
 */
#include "ui/popups/PopLayoutHolder.h"

#include "base/reflection/Register.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

RQ_CLASS(PopLayoutHolder, Component);

std::shared_ptr<PopLayout> RQBehaviour::GetPopLayout() const {
  const auto holder = IsDestroyed() || !GetSceneObject() ? nullptr : GetComponent<PopLayoutHolder>();
  return holder ? holder->GetPopLayout() : nullptr;
}

}  // namespace RQFrame
