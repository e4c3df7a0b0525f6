#include "engine/graphics/drawing/Camera.h"

#include <algorithm>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/app/Screen.h"
#include "engine/graphics/drawing/DrawList.h"
#include "engine/graphics/drawing/Drawing.h"

namespace Engine {
namespace {

struct Cameras {
  std::vector<Handle<Camera>> Enabled;
};

/// 0 where there is nothing to divide by, so that an empty view gives no NaN.
float Ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

RQ_ENUM(CameraClear, SolidColor, Depth, Nothing);
RQ_CLASS(IImageEffect);

RQ_CLASS(Camera, Component)
    .Field("Orthographic", &Camera::Orthographic)
    .Field("OrthographicSize", &Camera::OrthographicSize)
    .Field("FieldOfView", &Camera::FieldOfView)
    .Field("NearClip", &Camera::NearClip)
    .Field("FarClip", &Camera::FarClip)
    .Field("Depth", &Camera::Depth)
    .Field("Viewport", &Camera::Viewport)
    .Field("CullingMask", &Camera::CullingMask)
    .Field("ClearMode", &Camera::ClearMode)
    .Field("BackgroundColor", &Camera::BackgroundColor)
    .Field("TargetTexture", &Camera::TargetTexture)
    .Property("PixelRect", &Camera::PixelRect)
    .Property("Aspect", &Camera::Aspect);

std::vector<Handle<Camera>> Camera::AllEnabled() { return ProcessWide<Cameras>().Enabled; }

std::vector<Handle<Camera>> Camera::AllEnabledByDepth() {
  auto cameras = AllEnabled();
  std::ranges::stable_sort(cameras, {}, [](const auto& camera) { return camera->Depth; });
  return cameras;
}

Handle<Camera> Camera::Main() {
  for (const auto& camera : ProcessWide<Cameras>().Enabled) {
    if (camera->GetSceneObject()->Tag() == kMainTag) return camera;
  }
  return nullptr;
}

void Camera::OnEnabled() { ProcessWide<Cameras>().Enabled.emplace_back(this); }

void Camera::OnDisabled() { std::erase(ProcessWide<Cameras>().Enabled, this); }

void Camera::Render() { Drawing::DrawCamera(*this); }

void Camera::RenderWithoutRestoring() {
  Render();
  RenderTexture::SetActive(TargetTexture);
}

bool Camera::Sees(const Bounds& box) const { return MayBeInView(box, ProjectionMatrix() * WorldToCameraMatrix()); }

Rect Camera::PixelRect() const {
  const Vector2 size = IsAlive(TargetTexture) ? TargetTexture->Size() : Screen::Size();
  const Rect part = Rect::Intersection(Viewport, {0, 0, 1, 1});
  return Rect::FromMinMax(Vector2::Scale(part.Min(), size), Vector2::Scale(part.Max(), size));
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vector2 Camera::ViewSizeAt(float distance) const {
  const float height = 2 * (Orthographic ? OrthographicSize : distance * std::tan(ToRadians(FieldOfView / 2)));
  return {height * Aspect(), height};
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const auto transform = GetTransform();
  return Matrix4x4::Rotate(Quaternion::Inverse(transform->Rotation())) * Matrix4x4::Translate(-transform->Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (!Orthographic) return Matrix4x4::Perspective(FieldOfView, Aspect(), NearClip, FarClip);
  const Vector2 half = ViewSizeAt(0) / 2;
  return Matrix4x4::Orthographic(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = WorldToCameraMatrix().MultiplyPoint(world);
  const Vector2 size = ViewSizeAt(seen.z);
  return {0.5f + Ratio(seen.x, size.x), 0.5f + Ratio(seen.y, size.y), seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 aside = Vector2::Scale(viewport.XY() - Vector2{0.5f, 0.5f}, ViewSizeAt(viewport.z));
  return GetTransform()->Position() + GetTransform()->TransformDirection(Vector3::FromXY(aside, viewport.z));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  return {Ratio(screen.x - pixels.x, pixels.width), Ratio(screen.y - pixels.y, pixels.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = PixelRect();
  return Vector3::FromXY(pixels.Min() + Vector2::Scale(viewport.XY(), pixels.Size()), viewport.z);
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  return Ray::Through(ViewportToWorldPoint(Vector3::FromXY(viewport, NearClip)),
                      ViewportToWorldPoint(Vector3::FromXY(viewport, FarClip)));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(Vector3::FromXY(screen)).XY());
}

}  // namespace Engine
