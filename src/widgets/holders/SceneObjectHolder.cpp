/*
 * Registers the holder's one handle under its field name.
 */
#include "widgets/holders/SceneObjectHolder.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(SceneObjectHolder, Component).Field("SceneObject1", &SceneObjectHolder::SceneObject1);

}  // namespace RQFrame
