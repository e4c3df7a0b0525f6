#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/drawing/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class CanvasBatcher;

enum class RenderMode {
  /// Over everything, in screen pixels.
  ScreenSpaceOverlay,
  /// Filling a camera's view at the plane distance; as an overlay while it has no camera.
  ScreenSpaceCamera,
  /// Wherever its transform puts it.
  WorldSpace,
};

/// Vertex data that a canvas's shaders want beside position, colour and texture coordinate.
enum class ShaderChannels { None, Normal };

/// The surface that the graphics at and below its object are drawn on, in hierarchy order. Main thread only.
///
/// A canvas with none above it is a root: unless it is in world space, it sets its own rectangle to fill the screen. A
/// nested canvas has its root's mode, camera and scale, and can sort by itself. Disabling a canvas hides all below it.
class Canvas : public Component {
 public:
  /// Puts each graphic's origin on a whole pixel.
  bool PixelPerfect = false;
  /// Lets a nested canvas sort by its own layer and order. It then also escapes the masks above it.
  bool OverrideSorting = false;
  /// An id of `SortingLayers`.
  int SortingLayer = 0;
  int SortingOrder = 0;
  /// Every vertex carries all channels, so this only records the wish.
  ShaderChannels AdditionalShaderChannels = ShaderChannels::None;

  Canvas();
  ~Canvas() override;

  /// The nearest canvas at or above a node, whether or not anything is active.
  static Handle<Canvas> Of(Handle<Transform> node);

  /// Raised once a frame, before the canvases are brought up to date for drawing.
  static Multicast<void()>& WillRenderCanvases();
  /// Does at once the layout and the rebuilding that would wait for the end of the frame.
  static void ForceUpdateCanvases();

  bool IsRootCanvas() const { return !Of(GetTransform()->Parent()); }
  Handle<Canvas> RootCanvas() const;
  /// The canvas whose layer and order this one is drawn by: itself, or the nearest above that sorts.
  Handle<Canvas> SortingCanvas() const;

  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);

  RenderMode GetRenderMode() const { return RootCanvas()->mode_; }
  void SetRenderMode(RenderMode mode);
  Handle<Camera> WorldCamera() const { return RootCanvas()->camera_; }
  void SetWorldCamera(Handle<Camera> camera);
  float PlaneDistance() const { return RootCanvas()->plane_distance_; }
  void SetPlaneDistance(float distance);

  /// Whether the canvas is drawn over everything, without a camera.
  bool IsOverlay() const;
  /// The camera that turns screen points into points of this canvas; null for an overlay.
  Handle<Camera> EventCamera() const;

  /// Pixels for each unit of the canvas. A `CanvasScaler` on the root sets it.
  float ScaleFactor() const { return RootCanvas()->scale_factor_; }
  void SetScaleFactor(float factor);
  /// A sprite with this many pixels per unit has one pixel for each unit of the canvas.
  float ReferencePixelsPerUnit() const { return RootCanvas()->reference_pixels_per_unit_; }
  void SetReferencePixelsPerUnit(float pixels);

 protected:
  bool CanAttachTo(const SceneObject& object) const override { return !object.GetComponent<Canvas>(); }
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;

 private:
  friend class CanvasScaler;
  friend class CanvasSystem;

  /// The rectangle and placement as their author left them.
  struct OwnLayout {
    Vector2 AnchorMax, Pivot, SizeDelta;
    Vector3 AnchoredPosition, Scale;
    Quaternion Rotation;
  };

  void Refit();
  void MeasureScreen();
  /// Sets the rectangle and the placement of a root from the screen size last measured.
  void Fit();
  void Place(Vector3 position, Quaternion rotation, float scale);
  void ChangeScale(float& part, float value);

  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> camera_;
  float plane_distance_ = 100.0f;
  float scale_factor_ = 1.0f;
  float reference_pixels_per_unit_ = 100.0f;
  Vector2 pixel_size_;
  std::optional<OwnLayout> own_layout_;
  std::unique_ptr<CanvasBatcher> batcher_;
};

}  // namespace Engine
