/*
 * Turns a mask's rectangle into the clip space of its canvas camera and writes it to the materials
 * of the tagged renderers below. It is a snapshot: nothing here follows a later move.
 */
#include "widgets/controls/EffectMasks.h"

#include "base/reflection/Register.h"
#include "engine/app/Application.h"
#include "engine/graphics/drawing/Renderer.h"
#include "engine/ui/canvas/Canvas.h"

namespace RQFrame {
namespace {

Vector4 ClipRectOf(Handle<RectTransform> rect) {
  const auto canvas = Canvas::Of(rect);
  const auto camera = canvas ? canvas->WorldCamera() : nullptr;
  // Without a camera the rectangle spans the whole -1..1 range.
  if (!camera) return {-1.0f, -1.0f, 1.0f, 1.0f};
  const auto project = [&](Vector3 corner) {
    // Viewport coordinates run over 0..1, so 0.25 becomes -0.5.
    return camera->WorldToViewportPoint(corner).XY() * 2.0f - Vector2::One();
  };
  const std::array corners = rect->WorldCorners();
  const Vector2 min = project(corners[0]);
  const Vector2 max = project(corners[2]);
  return {min.x, min.y, max.x, max.y};
}

}  // namespace

RQ_CLASS(MaskEx, Mask);
RQ_CLASS(RectMask2dEx, RectMask);

template <class Base>
void EffectMask<Base>::SetFxClipRect() {
  const Vector4 clip = ClipRectOf(this->GetRectTransform());
  for (const Handle<Renderer>& renderer : this->template GetComponentsInChildren<Renderer>(Inactive::Include)) {
    const auto shared = renderer->SharedMaterial();
    if (!IsAlive(shared) || shared->GetTag("ParticleMask") != "true") continue;
    // While playing, the rectangle goes to the renderer's own materials and so stays out of the
    // shared ones.
    for (const auto& material : Application::IsPlaying() ? renderer->OwnMaterials() : renderer->SharedMaterials()) {
      if (IsAlive(material)) material->SetVector("_ClipRect", clip);
    }
  }
}

// `SetFxClipRect` is defined in this source file, so both uses must be instantiated here to link
// elsewhere.
template class EffectMask<Mask>;
template class EffectMask<RectMask>;

}  // namespace RQFrame
