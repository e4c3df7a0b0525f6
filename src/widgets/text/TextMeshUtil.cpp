/*
 * Measures the lines in a stretch of text mesh, and makes and places the images that go with a
 * text.
 */
#include "widgets/text/TextMeshUtil.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace RQFrame {

std::vector<Rect> TextMeshUtil::LineBoxes(const VertexSet& mesh, int64_t first, int count) {
  if (first < 0 || first >= mesh.VertexCount()) return {};
  const std::span rest = std::span(mesh.GetMesh().Vertices).subspan(first);
  std::vector<Rect> boxes;
  // The box starts at the first vertex, so that the origin does not stretch it; with a count of 0
  // this point is the result.
  Vector2 min = rest.front().Position.XY();
  Vector2 max = min;
  for (const Vertex& vertex : rest.first(std::clamp<ptrdiff_t>(count, 0, std::ssize(rest)))) {
    const Vector2 point = vertex.Position.XY();
    // Strictly smaller, so that in an upright quad the bottom left corner, level with the top left
    // one, begins no new box.
    if (point.x < min.x) {
      boxes.push_back(Rect::FromMinMax(min, max));
      min = max = point;
    }
    min = Vector2::Min(min, point);
    max = Vector2::Max(max, point);
  }
  boxes.push_back(Rect::FromMinMax(min, max));
  return boxes;
}

Handle<Image> TextMeshUtil::CreateImage(Handle<Transform> parent) {
  const auto object = SceneObject::CreateRect("Image", parent);
  object->SetLayer(parent->GetSceneObject()->Layer());
  object->GetTransform()->SetLocalPosition({});
  return object->AddComponent<Image>();
}

void TextMeshUtil::PlaceImage(Image& image, Vector2 point) {
  const auto node = image.GetTransform();
  node->SetLocalPosition(Vector3::FromXY(point, node->LocalPosition().z));
}

}  // namespace RQFrame
