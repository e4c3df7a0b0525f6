#pragma once

#include "engine/graphics/textures/Picture.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/math/Rect.h"

namespace Engine {

enum class TextureFormat { RGBA32, RGB24 };

/// A texture whose pixels lie in memory. The graphics device gets a copy when the texture is first drawn, and again
/// after each `Apply`.
class Texture2D : public Texture {
 public:
  /// Transparent black, or black without an alpha channel.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  explicit Texture2D(Picture picture);

  /// One pixel each, shared by everyone.
  static std::shared_ptr<Texture2D> White();
  static std::shared_ptr<Texture2D> Black();

  int Width() const override { return picture_.Width(); }
  int Height() const override { return picture_.Height(); }
  TextureFormat Format() const { return format_; }

  const Picture& Pixels() const { return picture_; }
  /// To change or replace; then `Apply`.
  Picture& EditPixels() { return picture_; }
  /// Copies `area` of the active render texture, or else of the screen, to (x, y); then `Apply`.
  void ReadPixels(Rect area, int x, int y);
  void Apply();
  /// Grows with every `Apply`.
  uint64_t Revision() const { return revision_; }

  /// Takes the size and pixels of a PNG or JPEG file. False, and no change, for bytes that are neither.
  bool LoadImage(ByteView file);
  Bytes EncodeToPng() const { return picture_.EncodeToPng(); }

  int64_t MemorySize() const override { return static_cast<int64_t>(picture_.Pixels().size_bytes()); }

 protected:
  void OnDestroyed() override { picture_ = {}; }

 private:
  Picture picture_;
  TextureFormat format_ = TextureFormat::RGBA32;
  uint64_t revision_ = 1;
};

}  // namespace Engine
