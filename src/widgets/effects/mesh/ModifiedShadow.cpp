/*
 * Unpacks a mesh into a triangle list, lets the subclass change it through `ModifyVertices`, and
 * writes it back. Subclasses build their copies with `ApplyShadow`.
 */
#include "widgets/effects/mesh/ModifiedShadow.h"

#include <algorithm>

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(ModifiedShadow, Shadow);

void ModifiedShadow::ModifyMesh(VertexSet& mesh) {
  if (!IsActiveAndEnabled()) return;
  std::vector<Vertex> stream = mesh.TriangleStream();
  ModifyVertices(stream);
  mesh.SetTriangleStream(stream);
}

void ModifiedShadow::ApplyShadow(std::vector<Vertex>& verts, Color32 color, int start, int end, float x,
                                 float y) const {
  // Tested before the bounds, so an empty or reversed range is ignored wherever it lies.
  if (start >= end) return;
  if (start < 0 || end > std::ssize(verts)) throw OutOfRangeError("the shadow's range lies outside the vertices");

  // Resizing makes the room by doubling; an exact reserve would move the whole list at every call.
  const auto count = static_cast<size_t>(end - start);
  verts.resize(verts.size() + count);
  // Taken only after the resize, which may move the vertices.
  const auto shadow = std::span(verts).subspan(start, count);
  std::ranges::copy(shadow, std::span(verts).last(count).begin());

  for (Vertex& vertex : shadow) {
    // The product is computed as an int: 128 * 128 / 255 gives 64.
    const uint8_t alpha = UseGraphicAlpha() ? color.a * vertex.Color.a / 255 : color.a;
    vertex.Position += Vector3{x, y};
    vertex.Color = {color.r, color.g, color.b, alpha};
  }
}

}  // namespace RQFrame
