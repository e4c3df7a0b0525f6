#pragma once

#include "engine/graphics/textures/Picture.h"
#include "engine/graphics/textures/Texture.h"

namespace Engine {

/// A texture to draw into, with 8 bits for each of red, green, blue and alpha. Its pixels lie on the graphics device,
/// which makes room for them at the first use; they start as transparent black.
class RenderTexture : public Texture {
 public:
  /// Any `depth_bits` above 0 give a depth and a stencil buffer. Throws `OutOfRangeError` for an impossible size.
  RenderTexture(int width, int height, int depth_bits = 0, int anti_aliasing = 1);

  /// Lends a texture from the pool. It may still hold the pixels of its last use.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth_bits = 0, int anti_aliasing = 1);
  /// Null is ignored. Throws `ArgumentError` for a texture that is not on loan.
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  /// How many are on loan.
  static int TemporaryCount();

  /// What `Texture2D::ReadPixels` reads; null stands for the screen.
  static std::shared_ptr<RenderTexture> Active();
  static void SetActive(const std::shared_ptr<RenderTexture>& texture);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int DepthBits() const { return depth_bits_; }
  /// Samples for each pixel; the device may give fewer.
  int AntiAliasing() const { return anti_aliasing_; }

  /// Waits for the device and fetches every pixel.
  Picture ReadPixels() const;

  int64_t MemorySize() const override;

 private:
  int width_;
  int height_;
  int depth_bits_;
  int anti_aliasing_;
};

}  // namespace Engine
