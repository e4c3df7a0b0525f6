#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Moves the four corners of a simple image. A mesh of fewer than four vertices is left alone.
class UIDeformImage : public MeshEffect {
 public:
  /// Bottom left, top left, top right and bottom right. A change shows at the graphic's next rebuild.
  Vector2 lbTrans;
  Vector2 ltTrans;
  Vector2 rtTrans;
  Vector2 rbTrans;

  void ModifyMesh(VertexSet& mesh) override;

 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
