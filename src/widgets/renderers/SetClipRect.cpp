/*
 * Projects the corners of the rectangle through the canvas's camera and writes the result to
 * shared materials. Both public calls end in `SetRect`, which does nothing when the projection
 * fails.
 */
#include "widgets/renderers/SetClipRect.h"

#include "base/reflection/Register.h"
#include "engine/ui/canvas/Canvas.h"

namespace RQFrame {

RQ_CLASS(SetClipRect, Component);

void SetClipRect::SetRect(const std::optional<std::vector<Handle<Renderer>>>& renderers) {
  const auto clip = ProjectedRect();
  if (!clip) return;
  for (const auto& renderer : renderers ? *renderers : GetComponentsInChildren<Renderer>()) {
    if (renderer && IsAlive(renderer->SharedMaterial())) renderer->SharedMaterial()->SetVector("_ClipRect", *clip);
  }
}

void SetClipRect::SetRectInChildren(const std::optional<std::vector<Handle<Component>>>& components) {
  if (!components) return SetRect();
  std::vector<Handle<Renderer>> renderers;
  // What is no renderer becomes null here, and `SetRect` skips it. An empty list stays a list: it
  // does not fall back to the children.
  for (const auto& component : *components) renderers.push_back(component.As<Renderer>());
  SetRect(renderers);
}

std::optional<Vector4> SetClipRect::ProjectedRect() const {
  const auto rect = GetRectTransform();
  const auto canvas = Canvas::Of(GetTransform());
  const auto camera = canvas ? canvas->WorldCamera() : nullptr;
  if (!rect || !camera) return std::nullopt;

  const Matrix4x4 projection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
  const auto corners = rect->WorldCorners();
  const Vector3 low = projection.MultiplyPoint(corners[0]);
  const Vector3 high = projection.MultiplyPoint(corners[2]);
  // `MultiplyPoint` has divided by the depth, so the plane's distance undoes that: at distance
  // 100, 0.5 becomes 50. Orthographic projection has no such division.
  return Vector4{low.x, low.y, high.x, high.y} * (camera->Orthographic ? 1.0f : canvas->PlaneDistance());
}

}  // namespace RQFrame
