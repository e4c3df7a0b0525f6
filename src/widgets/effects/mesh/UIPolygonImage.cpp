/*
 * Swaps an image's quad for the sprite's own triangles, after ruling out images that are not
 * simple and sprites that would gain nothing.
 */
#include "widgets/effects/mesh/UIPolygonImage.h"

#include "base/reflection/Register.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

constexpr size_t kIndicesOfRectangle = 6;

/// Replaces a quad by the sprite's mesh, stretched over it.
void ReplaceQuad(VertexSet& mesh, const Sprite& sprite, Color32 color) {
  // Vertices 0 and 2 serve as opposite corners. They are read before `Clear` empties the mesh.
  const Vector3 low = mesh.GetVertex(0).Position;
  const Vector3 high = mesh.GetVertex(2).Position;
  const Bounds bounds = sprite.LocalBounds();
  const auto stretch = [&](Vector3 point, int axis) {
    // With centre 0 and size 2, a point at 0.5 gives 0.25 + 0.5 = 0.75, three quarters of the way
    // from `low` to `high`.
    return Lerp(low[axis], high[axis], (point[axis] - bounds.center[axis]) / bounds.size[axis] + 0.5f);
  };

  mesh.Clear();
  const auto& [vertices, indices] = sprite.Geometry();
  for (const Vertex& vertex : vertices) {
    mesh.AddVertex({{stretch(vertex.Position, 0), stretch(vertex.Position, 1)}, color, vertex.Uv});
  }
  for (size_t first = 0; first < indices.size(); first += 3) {
    mesh.AddTriangle(indices[first], indices[first + 1], indices[first + 2]);
  }
}

}  // namespace

RQ_CLASS(UIPolygonImage, MeshEffect);

void UIPolygonImage::ModifyMesh(VertexSet& mesh) {
  const auto image = GetComponent<Image>();
  if (!image) return;
  if (image->GetType() != ImageType::Simple) return Log::InfoToFile(" PolygonImage  != Image.Type.Simple");

  const auto sprite = image->DisplayedSprite();
  // Six indices are two triangles, no better than the quad. A missing sprite leaves by the same
  // way.
  if (!sprite || sprite->Geometry().Indices.size() == kIndicesOfRectangle) {
    return Log::InfoToFile(" PolygonImage  only 2 triangles");
  }

  Log::InfoToFile(" PolygonImage   ModifyMesh(VertexSet vh)");
  if (mesh.VertexCount() >= 4) ReplaceQuad(mesh, *sprite, Color32::From(image->GetColor()));
}

}  // namespace RQFrame
