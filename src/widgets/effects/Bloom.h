#pragma once

#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Makes the bright parts of its camera's picture glow. The shader "card/MobileBloom" must have been loaded by the time
/// that the component is created; without it, or on a device that cannot draw it, the component disables itself.
class Bloom : public Component, public IImageEffect {
 public:
  float intensity = 0.7f;
  /// The brightness, in 0..1, above which a colour glows.
  float threshhold = 0.75f;
  float blurWidth = 1.0f;
  /// Blurs twice.
  bool extraBlurry = false;

  bool Supported();
  /// Borrows the two working textures, a quarter of the screen each way, until the component is disabled.
  void CreateBuffers();
  /// When not supported: disables the component, copies the picture as it is, and gives true.
  bool EarlyOutIfNotSupported(const RenderTexture& source, const RenderTexture& destination);

  void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override;

 protected:
  void OnCreated() override;
  void OnDisabled() override { ReleaseBuffers(); }
  void OnDestroyed() override { ReleaseBuffers(); }
  void OnDiscarded() override { ReleaseBuffers(); }

 private:
  /// The steps are distances in texture coordinates.
  void ExtractGlow(const RenderTexture& source, Vector2 step);
  void Blur(const RenderTexture& from, const RenderTexture& to, Vector2 step);
  void ReleaseBuffers();

  std::shared_ptr<Material> material_;
  std::shared_ptr<RenderTexture> glow_;
  std::shared_ptr<RenderTexture> half_blurred_;
  bool is_supported_ = false;
};

}  // namespace RQFrame
