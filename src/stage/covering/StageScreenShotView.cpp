/*
 * Renders the enabled cameras into a temporary texture and shows it through a RawImage on a
 * separate canvas. InitScreenShot makes the canvas once and takes a new picture when the last one
 * is old enough. Show only activates the canvas, while Hide also gives the texture back. Every
 * change of texture_ goes through ReplaceTexture, which releases the one before.
 */
#include "stage/covering/StageScreenShotView.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "engine/app/Screen.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/loop/Time.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "foundation/log/Log.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "ui/hits/Raycasters.h"

namespace RQFrame {
namespace {

constexpr int kSortingOrder = 50;
constexpr int kDepthBits = 24;

void AddLike(const Canvas& model, SceneObject& object) {
  const auto canvas = object.AddComponent<Canvas>();
  canvas->SetRenderMode(model.GetRenderMode());
  canvas->SetWorldCamera(model.WorldCamera());
  canvas->SetPlaneDistance(model.PlaneDistance());
  canvas->AdditionalShaderChannels = model.AdditionalShaderChannels;
  // The one setting here that is not taken from the model: the picture keeps a fixed place in the
  // order.
  canvas->SortingOrder = kSortingOrder;
}

void AddLike(const CanvasScaler& model, SceneObject& object) {
  const auto scaler = object.AddComponent<CanvasScaler>();
  scaler->ScaleMode = model.ScaleMode;
  scaler->ReferenceResolution = model.ReferenceResolution;
  scaler->MatchMode = model.MatchMode;
  scaler->ReferencePixelsPerUnit = model.ReferencePixelsPerUnit;
}

void AddLike(const RQGraphicRaycaster& model, SceneObject& object) {
  const auto raycaster = object.AddComponent<RQGraphicRaycaster>();
  raycaster->IgnoreReversedGraphics = model.IgnoreReversedGraphics;
  raycaster->Blocking = model.Blocking;
  raycaster->BlockingMask = model.BlockingMask;
}

void RenderOverAllOf(const std::shared_ptr<RenderTexture>& texture, Camera& camera) {
  // The camera's own values are captured before they are overwritten, and put back when the scope
  // ends, even if rendering throws.
  const ScopeExit restore([&camera, viewport = camera.Viewport, target = camera.TargetTexture] {
    camera.Viewport = viewport;
    camera.TargetTexture = target;
  });
  // Lets a camera that is normally confined to part of the screen draw over the whole texture.
  camera.Viewport = {0, 0, 1, 1};
  camera.TargetTexture = texture;
  camera.Render();
}

}  // namespace

RQ_CLASS(StageScreenShotView, Component)
    .Field("validInterval", &StageScreenShotView::validInterval)
    .Property("IsShow", &StageScreenShotView::IsShow);

void StageScreenShotView::InitScreenShot(Handle<Transform> oriTr) {
  if (!image_) CreateCanvas(oriTr);
  // The last time starts at minus infinity, so the first call always gets through. With an
  // interval of 5, a call 3 seconds after the last picture returns here, and one after 6 seconds
  // takes a new picture.
  if (Time::UnscaledNow() - last_capture_time_ <= validInterval) return;
  last_capture_time_ = Time::UnscaledNow();
  CreateTexture();
}

void StageScreenShotView::CreateCanvas(Handle<Transform> model) {
  const auto canvas = model ? model->GetComponent<Canvas>() : nullptr;
  // Thrown before anything is created, so a refused node leaves no half-made canvas behind and
  // image_ stays null.
  if (!canvas) throw ArgumentError("the node of a stage's picture needs a canvas to copy");

  canvas_object_ = SceneObject::Create("Stage Screen Shot", model->Parent());
  canvas_object_->GetTransform()->SetRotation(Quaternion());
  // Stays inactive until Show, so the empty canvas is neither seen nor drawn into the picture that
  // is taken next.
  canvas_object_->SetActive(false);
  canvas_object_->SetLayer(model->GetSceneObject()->Layer());  // or the canvas's camera might not see it
  AddLike(*canvas, *canvas_object_);
  // The scaler and the raycaster are copied only where the model has them; just the canvas is
  // required.
  if (const auto scaler = model->GetComponent<CanvasScaler>()) AddLike(*scaler, *canvas_object_);
  if (const auto raycaster = model->GetComponent<RQGraphicRaycaster>()) AddLike(*raycaster, *canvas_object_);

  image_ = SceneObject::CreateRect("Image", canvas_object_->GetTransform())->AddComponent<RawImage>();
  SceneObjectUtils::FillRectLayout(image_->GetRectTransform());
}

// The old picture is kept until the new one is done: it may be on show, and is then among what the cameras draw.
void StageScreenShotView::CreateTexture() {
  std::shared_ptr<RenderTexture> texture;
  // Without a texture the method ends here, before the exchange below is set up, so the old
  // picture stays.
  if (!Log::Try([&] { texture = RenderTexture::GetTemporary(Screen::Width(), Screen::Height(), kDepthBits); })) return;
  // Runs when the scope ends, so the texture gets an owner that will release it even if a camera
  // throws.
  const ScopeExit keep([&] { ReplaceTexture(texture); });

  Drawing::Blit(*Texture2D::Black(), *texture);  // as the screen begins each frame; no camera need clear it
  for (const auto& camera : Camera::AllEnabledByDepth()) {
    if (camera) RenderOverAllOf(texture, *camera);
  }
}

void StageScreenShotView::ReplaceTexture(std::shared_ptr<RenderTexture> texture) {
  // The image has to let go of the old texture before it is released, since a temporary texture
  // may be handed out again for another use.
  if (image_) image_->SetTexture(texture);
  RenderTexture::ReleaseTemporary(std::exchange(texture_, std::move(texture)));
}

void StageScreenShotView::Show() {
  if (canvas_object_ && texture_) canvas_object_->SetActive(true);
}

void StageScreenShotView::Hide() {
  // A picture that was taken but is not on show yet is kept.
  if (!IsShow()) return;
  ReplaceTexture(nullptr);
  canvas_object_->SetActive(false);
}

}  // namespace RQFrame
