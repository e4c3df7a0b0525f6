/*
 * Converts points between the screen and rectangles, and places rectangles against their parents.
 * Screen points become rays, rays meet the rectangle's plane, and the world point found there is
 * expressed in the rectangle's own axes; `ContainsScreenPoint` runs that whole chain. A miss at
 * any step travels up as an empty optional.
 */
#include "engine/ui/canvas/RectUtility.h"

#include "engine/math/Plane.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {
namespace {

// Multiplies the local matrices from `from` upwards. If `to` is met on the way, the product is
// already in its space and no inverse is needed, which is why its own scale may be 0. Otherwise
// the product reaches world space and `to` brings it back down.
Matrix4x4 Between(const Transform& from, const Transform& to) {
  Matrix4x4 matrix;
  for (const Transform* node = &from; node; node = node->Parent().Get()) {
    if (node == &to) return matrix;
    matrix = Matrix4x4::TRS(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * matrix;
  }
  return to.WorldToLocal() * matrix;
}

}  // namespace

Vector2 RectUtility::WorldToScreenPoint(Handle<Camera> camera, Vector3 world) {
  return (camera ? camera->WorldToScreenPoint(world) : world).XY();
}

Vector2 RectUtility::CenterOnScreen(Handle<Transform> node) {
  const auto rect = node->GetRectTransform();
  const auto canvas = Canvas::Of(node);
  const Vector3 world = rect ? node->TransformPoint(Vector3::FromXY(rect->GetRect().Center())) : node->Position();
  return WorldToScreenPoint(canvas ? canvas->EventCamera() : Camera::Main(), world);
}

Ray RectUtility::ScreenPointToRay(Handle<Camera> camera, Vector2 screen_point) {
  constexpr float kBeforeEveryOverlay = -1000.0f;
  return camera ? camera->ScreenPointToRay(screen_point) : Ray{Vector3::FromXY(screen_point, kBeforeEveryOverlay)};
}

std::optional<Vector3> RectUtility::ScreenPointToWorldPoint(const Transform& rect, Vector2 screen_point,
                                                            Handle<Camera> camera) {
  const Ray ray = ScreenPointToRay(camera, screen_point);
  const auto distance = Plane::Through(rect.Position(), rect.Forward()).Raycast(ray);
  return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

std::optional<Vector2> RectUtility::ScreenPointToLocalPoint(const Transform& rect, Vector2 screen_point,
                                                            Handle<Camera> camera) {
  const auto world = ScreenPointToWorldPoint(rect, screen_point, camera);
  if (!world) return std::nullopt;

  // Solved along the rectangle's own two axes, because a scale of 0 along z is common and has no inverse matrix.
  const Vector3 right = rect.LocalToWorld().columns[0].XYZ();
  const Vector3 up = rect.LocalToWorld().columns[1].XYZ();
  const Vector3 normal = Vector3::Cross(right, up);
  // Zero when either axis is scaled to 0 or both are parallel; the division below would then have
  // no meaning.
  if (normal.SqrMagnitude() == 0.0f) return std::nullopt;
  const Vector3 offset = *world - rect.Position();
  // Solves offset = x * right + y * up by cross products. With right (2, 0, 0), up (0, 2, 0) and
  // offset (6, 4, 0), the normal is (0, 0, 4), and the result is (48, 32) / 16 = (3, 2).
  return Vector2{Vector3::Dot(Vector3::Cross(offset, up), normal),
                 Vector3::Dot(Vector3::Cross(right, offset), normal)} /
         normal.SqrMagnitude();
}

bool RectUtility::ContainsScreenPoint(const RectTransform& rect, Vector2 screen_point, Handle<Camera> camera) {
  const auto local = ScreenPointToLocalPoint(rect, screen_point, camera);
  return local && rect.GetRect().Contains(*local);
}

Rect RectUtility::EnclosingRect(const RectTransform& rect, const Transform& other) {
  const Matrix4x4 to_other = Between(rect, other);
  // Starts inside out, so that the first corner sets both bounds.
  Vector2 min = Vector2::One() * kInfinity;
  Vector2 max = -min;
  for (const Vector3 corner : rect.LocalCorners()) {
    const Vector2 point = to_other.MultiplyPoint(corner).XY();
    min = Vector2::Min(min, point);
    max = Vector2::Max(max, point);
  }
  return Rect::FromMinMax(min, max);
}

void RectUtility::SetInsetAndSize(RectTransform& rect, Edge edge, float inset, float size) {
  const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool is_far = edge == Edge::Top || edge == Edge::Right;
  const auto with = [axis](Vector2 vector, float part) { return vector[axis] = part, vector; };
  const float pivot = rect.Pivot()[axis];

  // Both anchors go to the same edge, so the size delta set below is the size itself and does not
  // depend on the parent's.
  rect.SetAnchorMin(with(rect.AnchorMin(), is_far ? 1.0f : 0.0f));
  rect.SetAnchorMax(with(rect.AnchorMax(), is_far ? 1.0f : 0.0f));
  rect.SetSizeDelta(with(rect.SizeDelta(), size));
  // The position is that of the pivot, measured from the anchored edge. With inset 10, size 100
  // and pivot 0.5, it is 60 for the left edge and -60 for the right.
  rect.SetAnchoredPosition(
      with(rect.AnchoredPosition(), is_far ? -inset - size * (1.0f - pivot) : inset + size * pivot));
}

void RectUtility::Stretch(RectTransform& rect) {
  rect.SetAnchorMin(Vector2::Zero());
  rect.SetAnchorMax(Vector2::One());
  rect.SetOffsets({}, {});
}

}  // namespace Engine
