#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "ui/blur/Backdrop.h"
#include "ui/blur/BlurComponent.h"

namespace RQFrame {

/// Frosted glass: the raw image of its object shows the blurred part of the screen that lies behind it. It blurs in its
/// first frame and then only when asked, between two targets that it keeps. Its template gives the shader and the size.
class RectBlur : public BlurComponent {
 public:
  /// Leaves out all that the canvas's own camera draws, and not just the canvases from this one upwards.
  bool ignoreCurrentCamera = false;

  /// Blurs anew late in this frame.
  void UpdateBlurLate() { is_blur_due_ = true; }
  /// Blurs anew every `interval` seconds, or every frame, for `duration` real seconds, or for ever. It takes the place
  /// of an earlier such request.
  void StartUpdateBlur(float duration, float interval);

  /// Blurs a target in place.
  void Blur(const std::shared_ptr<RenderTexture>& target);

  /// The target that the image shows, and its partner. Both are borrowed anew when the screen's width has changed.
  std::shared_ptr<RenderTexture> texture();
  std::shared_ptr<RenderTexture> swapTexture();
  Handle<RawImage> blurImage() const { return GetComponent<RawImage>(); }
  using BlurComponent::blurMaterial;

  static Rect RectToViewportSpace(Handle<RectTransform> element, Handle<Canvas> canvas) {
    return Backdrop::RectToViewportSpace(element, canvas);
  }

 protected:
  void ReleaseTexture();
  void ReleaseSwapTexture() { GiveBack(swap_texture_); }

  void ReleaseResources() override;
  void OnStarted() override;
  void OnLateFrame() override;

 private:
  Steps UpdateBlurThread(float duration, float interval);
  void RenderCameras();
  void RenderBeneath(const Canvas& canvas, Handle<Camera> camera);
  Handle<Camera> ParkingCameraFor(const Camera& camera);

  std::shared_ptr<RenderTexture> texture_;
  std::shared_ptr<RenderTexture> swap_texture_;
  Handle<Camera> parking_camera_;
  RoutineHandle updates_;
  bool is_blur_due_ = false;
};

}  // namespace RQFrame
