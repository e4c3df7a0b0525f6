/*
 * Closes a spotlight in on the target and hands pointer events on to it. Enabling measures the
 * target and the canvas, writes the centre to the material and starts from a wide radius, and each
 * frame then damps that radius towards the target's. The member and the material's value change
 * together, in `SetRadius`.
 */
#include "ui/passing/EventPermeate.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/graphics/Image.h"

namespace RQFrame {
namespace {

// The search looks at the object itself and then at up to ten ancestors, so at eleven nodes in
// all.
constexpr int kMostStepsToCanvas = 10;
constexpr float kSmoothTime = 0.3f;

/// Takes the world's x and y for a point of the screen, which is what they are on an overlay canvas.
Vector2 WordToCanvasPos(const Canvas& canvas, Vector3 world) {
  return RectUtility::ScreenPointToLocalPoint(*canvas.GetTransform(), world.XY(), canvas.GetComponent<Camera>())
      .value_or(Vector2());
}

}  // namespace

RQ_CLASS(EventPermeate, Component).Field("target", &EventPermeate::target);

void EventPermeate::OnPointerClick(const PointerEventData& event) {
  // Each call casts anew, so the click is passed only if the target is still under the pointer
  // after its submit.
  PassEvent(event, &ISubmitHandler::OnSubmit);
  PassEvent(event, &IPointerClickHandler::OnPointerClick);
}

void EventPermeate::OnEnabled() {
  const Canvas& canvas = *FindCanvas();
  const auto [lower_left, upper_left, upper_right, lower_right] = target->GetRectTransform()->WorldCorners();
  // Half the diagonal, so that the circle reaches the corners: a target of 300 by 400 units gives
  // 250.
  final_radius_ = Vector2::Distance(WordToCanvasPos(canvas, lower_left), WordToCanvasPos(canvas, upper_right)) / 2;

  material_ = GetComponent<Image>()->OwnMaterial();
  if (!material_) throw NullReferenceError("the image of " + ToString() + " has no material");
  const Vector2 center = WordToCanvasPos(
      canvas, {lower_left.x + (lower_right.x - lower_left.x) / 2, lower_left.y + (upper_left.y - lower_left.y) / 2});
  material_->SetVector("_Center", {center.x, center.y, 0.0f, 0.0f});

  float radius = radius_;
  // Reaching the farthest corner makes the light cover the whole canvas at first.
  for (const Vector3 corner : canvas.GetRectTransform()->WorldCorners()) {
    radius = std::max(radius, Vector2::Distance(center, WordToCanvasPos(canvas, corner)));
  }
  SetRadius(radius);
}

void EventPermeate::OnFrame() {
  if (!material_) return;
  const float radius = SmoothDamp(radius_, final_radius_, velocity_, kSmoothTime, Time::Delta());
  if (!Approximately(radius, radius_)) SetRadius(radius);
}

Handle<Canvas> EventPermeate::FindCanvas() const {
  auto node = GetTransform();
  for (int steps = 0; node && steps <= kMostStepsToCanvas; ++steps, node = node->Parent()) {
    if (const auto canvas = node->GetComponent<Canvas>()) return canvas;
  }
  throw NullReferenceError("there is no canvas above " + ToString());
}

void EventPermeate::SetRadius(float radius) {
  radius_ = radius;
  material_->SetFloat("_Silder", radius);
}

}  // namespace RQFrame
