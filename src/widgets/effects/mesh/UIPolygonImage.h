#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Draws a simple image with its sprite's tight mesh in place of the quad, so that the transparent parts cost no fill.
/// Any other image keeps its mesh. Each rebuild says in the log file which it was.
class UIPolygonImage : public MeshEffect {
 public:
  void ModifyMesh(VertexSet& mesh) override;
};

}  // namespace RQFrame
