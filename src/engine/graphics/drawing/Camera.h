#pragma once

#include "engine/graphics/textures/RenderTexture.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// What a camera wipes within its viewport before it draws.
enum class CameraClear { SolidColor, Depth, Nothing };

/// A component that reworks the picture of the camera on its object, while it is enabled. Several run in order.
class IImageEffect {
 public:
  virtual ~IImageEffect() = default;

  /// Must fill `destination`, which is as large as `source`.
  virtual void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) = 0;
};

/// Looks along its object's +z and draws what it sees, to the screen or into a texture.
///
/// A viewport point runs from (0, 0) at the bottom left of the camera's picture to (1, 1); a screen point is in pixels
/// of the screen or the target texture. The z of both is the distance in front of the camera, in world units.
class Camera : public Component {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  bool Orthographic = false;
  /// Half the height of the orthographic view.
  float OrthographicSize = 5.0f;
  /// From bottom to top, in degrees.
  float FieldOfView = 60.0f;
  float NearClip = 0.3f;
  float FarClip = 1000.0f;
  /// Cameras are drawn from the lowest depth to the highest.
  float Depth = 0.0f;
  /// The part of the screen or the target texture to draw on, in 0..1.
  Rect Viewport{0, 0, 1, 1};
  /// A bit for each layer that is drawn.
  int CullingMask = -1;
  CameraClear ClearMode = CameraClear::SolidColor;
  Color BackgroundColor = Color::Black();
  /// Null stands for the screen.
  std::shared_ptr<RenderTexture> TargetTexture;

  /// Those that are enabled and on an active object, in the order in which they became so.
  static std::vector<Handle<Camera>> AllEnabled();
  /// The same from the lowest depth to the highest.
  static std::vector<Handle<Camera>> AllEnabledByDepth();
  /// The first of them whose object has `kMainTag`; else null.
  static Handle<Camera> Main();

  /// Draws the scene as it is now, inside the call, even if the camera is disabled.
  void Render();
  /// The same, and leaves the camera's target as the active render texture.
  void RenderWithoutRestoring();

  bool SeesLayer(int layer) const { return (static_cast<uint32_t>(CullingMask) >> (layer & 31)) & 1; }
  /// Whether a box of the world may lie within the view.
  bool Sees(const Bounds& box) const;

  /// The viewport in pixels.
  Rect PixelRect() const;
  /// Width over height.
  float Aspect() const;
  /// The width and height of the view, in world units, at a distance in front of the camera.
  Vector2 ViewSizeAt(float distance) const;

  /// The camera's scale plays no part.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  /// Rays begin on the near plane.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

 protected:
  bool CanAttachTo(const SceneObject& object) const override { return !object.GetComponent<Camera>(); }
  void OnEnabled() final;
  void OnDisabled() final;
};

}  // namespace Engine
