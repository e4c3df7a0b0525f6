/*
 * Redraws and blurs what lies behind a raw image, in each frame while `updateBlur` is set.
 * `LoadBlur` must run first, since `Blur` uses `blurBG` and `blurImage` unchecked. A blur hides
 * the object, draws the lower cameras and then its own camera without the canvases at or above it,
 * and has `blurBG` blur the result.
 */
#include "ui/blur/BlurBGBehaviour.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {

RQ_CLASS(BlurBGBehaviour, Component).Field("updateBlur", &BlurBGBehaviour::updateBlur);

void BlurBGBehaviour::LoadBlur() {
  blurBG = SceneObjectExtension::GetOrAddComponent<BlurBackground>(GetSceneObject());
  blurBG->Init();
  blurImage = SceneObjectExtension::GetOrAddComponent<RawImage>(GetSceneObject());
  blurImage->SetEnabled(true);
  Blur();
  blurImage->SetUvRect(RectToViewportSpace(GetRectTransform(), blurImage->GetCanvas()));
}

void BlurBGBehaviour::OnFrame() {
  if (updateBlur) Blur();
}

void BlurBGBehaviour::Blur() {
  const auto canvas = blurImage->GetCanvas();
  // The image must not be drawn into its own picture.
  const ScopeExit reactivate([object = GetSceneObject()] {
    // This runs on the early return as well; the handle is tested because the object may be gone
    // by then.
    if (object) object->SetActive(true);
  });
  GetSceneObject()->SetActive(false);

  const auto own = Backdrop::CameraOrWarn(canvas);
  if (!own) return;
  for (const auto& camera : Camera::AllEnabled()) {
    if (camera && camera->Depth < own->Depth) Render(camera);
  }
  RenderBeneath(*canvas, own);
  blurBG->Blur1();
  blurBG->isBlurred = true;
}

void BlurBGBehaviour::Render(Handle<Camera> camera) {
  blurBG->targetCameraObj = camera->GetSceneObject();
  blurBG->Render();
}

void BlurBGBehaviour::RenderBeneath(const Canvas& canvas, Handle<Camera> camera) {
  const auto above = Backdrop::CanvasesAtOrAbove(canvas);
  const auto enable_all = [&above](bool enabled) {
    for (const auto& other : above) {
      if (other) other->SetEnabled(enabled);
    }
  };
  // Set up before the canvases are disabled, so they come back even if drawing throws. The list
  // holds only canvases that were enabled, so no other is switched on.
  const ScopeExit restore([&] { enable_all(true); });
  enable_all(false);
  Render(camera);
}

}  // namespace RQFrame
