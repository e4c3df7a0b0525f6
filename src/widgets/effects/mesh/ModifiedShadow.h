#pragma once

#include <vector>

#include "engine/ui/graphics/Shadow.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The base of shadows that place their own copies. By itself it draws none.
class ModifiedShadow : public Shadow {
 public:
  void ModifyMesh(VertexSet& mesh) override;
  /// Changes the mesh, which is given as three vertices for each triangle.
  virtual void ModifyVertices(std::vector<Vertex>& /*verts*/) {}

  /// Appends the vertices from `start` up to `end`, and turns those that stay behind into their shadow, which is
  /// therefore drawn first. `OutOfRangeError` for a range beyond the list.
  void ApplyShadow(std::vector<Vertex>& verts, Color32 color, int start, int end, float x, float y) const;
};

}  // namespace RQFrame
