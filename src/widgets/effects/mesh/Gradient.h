#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Colours a graphic from its lowest vertex to its highest. The graphic's own colour, alpha included, is replaced and
/// not multiplied. A mesh without height takes the bottom colour.
class Gradient : public MeshEffect {
 public:
  Color32 TopColor() const { return top_color_; }
  void SetTopColor(Color32 color) { Change(top_color_, color); }
  Color32 BottomColor() const { return bottom_color_; }
  void SetBottomColor(Color32 color) { Change(bottom_color_, color); }

  void ModifyMesh(VertexSet& mesh) override;

 private:
  Color32 top_color_{255, 255, 255};
  Color32 bottom_color_{0, 0, 0};
};

}  // namespace RQFrame
