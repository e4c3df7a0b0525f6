#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Names the top UI nodes of the first scene. It lies on the root object, and the nodes below that, so that they
/// outlive scene loads with it.
class GameContext : public Component {
 public:
  Handle<Transform> UICamera;
  /// The root of the system's pop-ups.
  Handle<Transform> PopList;
  /// It carries the top canvas, on which tips are drawn.
  Handle<Transform> UIList;
};

}  // namespace RQFrame
