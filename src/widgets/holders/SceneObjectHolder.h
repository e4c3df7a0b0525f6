#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Lets a template point the game's code to one object.
class SceneObjectHolder : public Component {
 public:
  Handle<SceneObject> SceneObject1;
};

}  // namespace RQFrame
