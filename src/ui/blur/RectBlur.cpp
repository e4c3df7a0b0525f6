/*
 * Draws what lies behind a canvas into a kept target, blurs it there and shows the matching part
 * on the raw image. Requests only raise a flag, which the late frame takes down before it renders,
 * blurs and sets the image's UV rectangle. Timed updates are a routine that raises the flag again
 * and again, and gives the partner target back when it ends. The main target stays, because the
 * image goes on showing it.
 */
#include "ui/blur/RectBlur.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/loop/Time.h"

namespace RQFrame {
namespace {

constexpr int kAntiAliasing = 8;
/// Shorter than any frame.
constexpr float kOneBlur = 0.001f;

/// A root canvas is moved to another camera. A nested one has no camera of its own, and is switched off instead.
void SetShown(Canvas& canvas, bool is_shown, Handle<Camera> camera) {
  // For a root canvas only the camera counts; the flag is not looked at.
  canvas.IsRootCanvas() ? canvas.SetWorldCamera(camera) : canvas.SetEnabled(is_shown);
}

}  // namespace

RQ_CLASS(RectBlur, BlurComponent).Field("ignoreCurrentCamera", &RectBlur::ignoreCurrentCamera);

void RectBlur::StartUpdateBlur(float duration, float interval) {
  // Without this, two routines would raise the flag side by side, and the first to end would give
  // back the partner that the other still uses.
  StopRoutine(updates_);
  updates_ = StartRoutine(UpdateBlurThread(duration, interval));
}

void RectBlur::Blur(const std::shared_ptr<RenderTexture>& target) {
  if (!target) throw ArgumentNullError("target");
  const auto swap = swapTexture();
  const auto material = blurMaterial();
  if (!material) EngineLog::Info(kNoMaterial);
  for (int iteration = 0; material && iteration < blurIterations; ++iteration) {
    SetOffsets(*material, iteration);
    Drawing::Blit(*target, *swap, *material, kFirstPass);
    // The second pass lands in the target again, so the result is there after any number of
    // iterations. Two iterations make four blits.
    Drawing::Blit(*swap, *target, *material, kSecondPass);
  }
  target->Filter = FilterMode::Bilinear;
}

std::shared_ptr<RenderTexture> RectBlur::texture() {
  const Resolution size = DownsampledSize();
  if (IsAlive(texture_) && texture_->Width() == size.Width) return texture_;
  ReleaseTexture();
  texture_ = BorrowTarget(size, kAntiAliasing);
  blurImage()->SetTexture(texture_);
  return texture_;
}

std::shared_ptr<RenderTexture> RectBlur::swapTexture() {
  // Ask for the main target first: when the width has changed, this gives back the old partner as
  // well, and the check below then borrows one of the new size.
  const auto partner = texture();
  if (!IsAlive(swap_texture_)) {
    swap_texture_ = RenderTexture::GetTemporary(partner->Width(), partner->Height(), partner->DepthBits());
  }
  return swap_texture_;
}

void RectBlur::ReleaseTexture() {
  // The image must let go before the target returns to the pool, or it would show whatever the
  // next borrower draws.
  if (const auto image = blurImage(); image && texture_) image->SetTexture(nullptr);
  GiveBack(texture_);
  ReleaseSwapTexture();
}

void RectBlur::ReleaseResources() {
  ReleaseTexture();
  BlurComponent::ReleaseResources();
}

void RectBlur::OnStarted() {
  // A duration of zero would run for ever. With 0.001 seconds the loop raises the flag once and
  // finds its time over when it resumes. A request made before the first frame is kept.
  if (!updates_) StartUpdateBlur(kOneBlur, 0.0f);
}

void RectBlur::OnLateFrame() {
  // However many requests came in, they cost one blur.
  if (!std::exchange(is_blur_due_, false)) return;
  RenderCameras();
  Blur(texture());
  const auto image = blurImage();
  image->SetUvRect(RectToViewportSpace(GetRectTransform(), image->GetCanvas()));
  image->SetEnabled(true);
}

Steps RectBlur::UpdateBlurThread(float duration, float interval) {
  const double end = Time::RealNow() + duration;
  do {
    UpdateBlurLate();
    // Yielding before the end is tested leaves the late frame time to use the partner before it is
    // given back below.
    co_yield interval > 0.0f ? Yield(WaitForSeconds(interval)) : Yield();
  } while (duration <= 0.0f || Time::RealNow() < end);
  ReleaseSwapTexture();
}

void RectBlur::RenderCameras() {
  const auto canvas = blurImage()->GetCanvas();
  const auto own = Backdrop::CameraOrWarn(canvas);
  if (!own) return;
  for (const auto& camera : Camera::AllEnabled()) {
    // With the canvas's camera at depth 5, one at depth 3 is drawn, but those at 5 and 7 are not.
    // A camera with a live target of its own does not draw to the screen, so it is no part of the
    // backdrop.
    if (camera && camera->Depth < own->Depth && !IsAlive(camera->TargetTexture)) RenderInto(*camera, texture());
  }
  if (!ignoreCurrentCamera) RenderBeneath(*canvas, own);
}

void RectBlur::RenderBeneath(const Canvas& canvas, Handle<Camera> camera) {
  const auto above = Backdrop::CanvasesAtOrAbove(canvas);
  const auto show_all = [&above](bool is_shown, Handle<Camera> through) {
    for (const auto& other : above) {
      if (other) SetShown(*other, is_shown, through);
    }
  };
  // The guard stands before the hiding, so the canvases come back even if hiding or rendering
  // throws.
  const ScopeExit restore([&] { show_all(true, camera); });
  show_all(false, ParkingCameraFor(*camera));
  RenderInto(*camera, texture());
}

// It draws nothing. It has the real camera's viewport, so that the canvases which visit it keep their layout.
Handle<Camera> RectBlur::ParkingCameraFor(const Camera& camera) {
  if (!parking_camera_) parking_camera_ = SceneObject::Create("Parking Camera", GetTransform())->AddComponent<Camera>();
  // While disabled it does not turn up among the enabled cameras that are drawn above.
  parking_camera_->SetEnabled(false);
  parking_camera_->Viewport = camera.Viewport;
  return parking_camera_;
}

}  // namespace RQFrame
