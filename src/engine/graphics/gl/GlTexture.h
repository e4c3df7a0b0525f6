#pragma once

#include "engine/graphics/gl/GlObject.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Engine {

/// A `Texture2D` on the device.
class GlTexture {
 public:
  GlTexture();

  /// Binds it to the active unit, with the pixels of the last `Apply`.
  void Bind(const Texture2D& texture);

 private:
  GlObject texture_;
  uint64_t revision_ = 0;
};

/// A `RenderTexture` on the device.
class GlTarget {
 public:
  /// Throws `NotSupportedError` when the device cannot draw into such a texture.
  explicit GlTarget(const RenderTexture& texture);

  void BindForDrawing();
  void BindForReading();
  void BindForSampling(const RenderTexture& texture);

 private:
  GlObject Attach(unsigned attachment, unsigned format, int samples) const;
  void Resolve();

  int width_;
  int height_;
  GlObject texture_;
  GlObject framebuffer_;
  GlObject depth_stencil_;
  // With anti-aliasing, drawing goes to these and is averaged into the texture when someone looks.
  GlObject sampled_framebuffer_;
  GlObject sampled_color_;
  bool needs_resolving_ = false;
};

}  // namespace Engine
