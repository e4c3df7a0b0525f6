/*
 * Fits a root canvas to the screen or to a camera's view, and answers for nested canvases by
 * climbing to those above. The setters of mode, camera, distance and scale write to the canvas
 * itself while their getters read the root, so a value set on a nested canvas shows only once it
 * is a root. `Refit` measures, then fits. Fitting overwrites the rectangle, so the first fit saves
 * the layout, and a canvas that comes to lie under another takes it back.
 */
#include "engine/ui/canvas/Canvas.h"

#include "base/reflection/Register.h"
#include "engine/app/Screen.h"
#include "engine/graphics/drawing/SortingLayers.h"
#include "engine/ui/canvas/CanvasBatcher.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

RQ_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);
RQ_ENUM(ShaderChannels, None, Normal);

RQ_CLASS(Canvas, Component)
    .Property("RenderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
    .Property("WorldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
    .Property("PlaneDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
    .Property("ScaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor)
    .Property("ReferencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
    .Field("PixelPerfect", &Canvas::PixelPerfect)
    .Field("OverrideSorting", &Canvas::OverrideSorting)
    .Field("SortingLayer", &Canvas::SortingLayer)
    .Field("SortingOrder", &Canvas::SortingOrder)
    .Field("AdditionalShaderChannels", &Canvas::AdditionalShaderChannels)
    .Property("SortingLayerName", &Canvas::SortingLayerName, &Canvas::SetSortingLayerName)
    .Transient()
    .Property("IsRootCanvas", &Canvas::IsRootCanvas);

Canvas::Canvas() : batcher_(std::make_unique<CanvasBatcher>()) {}

// Out of line, since the header only declares `CanvasBatcher` and the owning pointer needs the
// whole type to delete it.
Canvas::~Canvas() = default;

Handle<Canvas> Canvas::Of(Handle<Transform> node) {
  return node ? node->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
}

Multicast<void()>& Canvas::WillRenderCanvases() { return CanvasSystem::Instance().WillRender; }

void Canvas::ForceUpdateCanvases() { CanvasSystem::Instance().Update(); }

Handle<Canvas> Canvas::RootCanvas() const {
  const auto above = Of(GetTransform()->Parent());
  return above ? above->RootCanvas() : const_cast<Canvas*>(this);
}

Handle<Canvas> Canvas::SortingCanvas() const {
  const auto above = OverrideSorting ? nullptr : Of(GetTransform()->Parent());
  return above ? above->SortingCanvas() : const_cast<Canvas*>(this);
}

std::string Canvas::SortingLayerName() const { return SortingLayers::NameOf(SortingLayer); }

void Canvas::SetSortingLayerName(std::string_view name) { SortingLayer = SortingLayers::IdOf(name); }

void Canvas::SetRenderMode(RenderMode mode) {
  mode_ = mode;
  Refit();
}

void Canvas::SetWorldCamera(Handle<Camera> camera) {
  camera_ = camera;
  Refit();
}

void Canvas::SetPlaneDistance(float distance) {
  plane_distance_ = distance;
  Refit();
}

bool Canvas::IsOverlay() const { return GetRenderMode() != RenderMode::WorldSpace && !EventCamera(); }

// Decided by the root alone. Without a camera of its own, world space falls back to the main one,
// while camera mode gives null and so counts as an overlay.
Handle<Camera> Canvas::EventCamera() const {
  const auto root = RootCanvas();
  if (root->mode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (root->camera_) return root->camera_;
  return root->mode_ == RenderMode::WorldSpace ? Camera::Main() : nullptr;
}

void Canvas::SetScaleFactor(float factor) {
  ChangeScale(scale_factor_, factor);
  Refit();
}

// No refit, as neither rectangle nor placement depends on this value.
void Canvas::SetReferencePixelsPerUnit(float pixels) { ChangeScale(reference_pixels_per_unit_, pixels); }

void Canvas::ChangeScale(float& part, float value) {
  // Phrased so that NaN fails too. Past this check the value is stored even while the canvas is
  // inactive.
  if (!(value > 0.0f && std::isfinite(value))) throw OutOfRangeError("a canvas's scale must be above 0");
  if (std::exchange(part, value) == value || !IsActiveAndEnabled()) return;
  for (const auto& graphic : GetComponentsInChildren<Graphic>()) {
    if (graphic && graphic->IsActiveAndEnabled()) graphic->SetAllDirty();
  }
}

void Canvas::OnAttached() { GetSceneObject()->AddComponent<RectTransform>(); }

void Canvas::OnEnabled() {
  CanvasSystem::Instance().Add(*this);
  Refit();
}

void Canvas::OnDisabled() {
  CanvasSystem::Instance().Remove(*this);
  batcher_->Clear();
}

// A screen that is instantiated first and given its parent afterwards has been a root for a moment.
void Canvas::OnParentChanged() {
  // The lower anchor is not saved, since the fit leaves it alone. Emptying `own_layout_` lets a
  // later turn as root save afresh.
  if (IsRootCanvas() || !own_layout_) return Refit();
  const OwnLayout own = *std::exchange(own_layout_, std::nullopt);
  const auto rect = GetRectTransform();
  rect->SetAnchorMax(own.AnchorMax);
  rect->SetPivot(own.Pivot);
  rect->SetSizeDelta(own.SizeDelta);
  rect->SetAnchoredPosition3D(own.AnchoredPosition);
  rect->SetLocalScale(own.Scale);
  rect->SetLocalRotation(own.Rotation);
}

void Canvas::Refit() {
  if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
  MeasureScreen();
  Fit();
}

void Canvas::MeasureScreen() {
  const auto camera = mode_ == RenderMode::ScreenSpaceCamera ? camera_ : nullptr;
  // At least one pixel each way, since `Fit` divides by a height derived from this.
  pixel_size_ = Vector2::Max(camera ? camera->PixelRect().Size() : Screen::Size(), Vector2::One());
}

void Canvas::Fit() {
  if (mode_ == RenderMode::WorldSpace) return;
  // The scaler comes first, as the size below is divided by the factor it sets.
  if (const auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
    ChangeScale(scale_factor_, scaler->ScaleFactorFor(pixel_size_));
    ChangeScale(reference_pixels_per_unit_, scaler->ReferencePixelsPerUnit);
  }

  const auto rect = GetRectTransform();
  // Saved once: a second fit would otherwise save the values of the first.
  if (!own_layout_) {
    own_layout_ = {rect->AnchorMax(),          rect->Pivot(),      rect->SizeDelta(),
                   rect->AnchoredPosition3D(), rect->LocalScale(), rect->LocalRotation()};
  }
  // 1920 x 1080 pixels at a factor of 2 make 960 x 540 units.
  const Vector2 size = pixel_size_ / scale_factor_;
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(size);
  if (IsOverlay()) {
    // One world unit is one pixel here: those 960 x 540 units, scaled by 2 about (960, 540), cover
    // the screen from (0, 0).
    Place(Vector3::FromXY(pixel_size_ * 0.5f), {}, scale_factor_);
  } else {
    // Not null: a root outside world space that is no overlay has a camera. A view 10 high at the
    // plane, over 540 units, gives a scale of about 0.0185.
    const auto eye = camera_->GetTransform();
    Place(eye->Position() + eye->Forward() * plane_distance_, eye->Rotation(),
          camera_->ViewSizeAt(plane_distance_).y / size.y);
  }
}

void Canvas::Place(Vector3 position, Quaternion rotation, float scale) {
  const auto node = GetTransform();
  const Vector3 inherited = node->Parent() ? node->Parent()->WorldScale() : Vector3::One();
  // Divides out the parent's scale: 2 under a parent of 4 needs a local 0.5. A factor of 0 cannot
  // be divided out, so the scale is then used as it is.
  const auto own = [scale](float factor) { return factor == 0.0f ? scale : scale / factor; };
  node->SetPosition(position);
  node->SetRotation(rotation);
  node->SetLocalScale({own(inherited.x), own(inherited.y), own(inherited.z)});
}

}  // namespace Engine
