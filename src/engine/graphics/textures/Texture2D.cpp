/*
 * Fills textures from pictures, image files or the screen. Changes go to the picture in memory,
 * and `Apply` raises the revision to mark them. `LoadImage` calls it itself; `ReadPixels` leaves
 * that to its caller.
 */
#include "engine/graphics/textures/Texture2D.h"

#include "engine/content/AssetKind.h"
#include "engine/graphics/SharedAsset.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/graphics/textures/RenderTexture.h"

namespace Engine {

RQ_ENUM(TextureFormat, RGBA32, RGB24);
RQ_CLASS(Texture2D, Texture).Property("Format", &Texture2D::Format);
RQ_ENGINE_ASSET("White", Texture2D::White);
RQ_ENGINE_ASSET("Black", Texture2D::Black);

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : picture_(width, height, format == TextureFormat::RGB24 ? Color32{0, 0, 0} : Color32{0, 0, 0, 0}),
      format_(format) {}

Texture2D::Texture2D(Picture picture) : picture_(std::move(picture)) { Picture::CheckSize(Width(), Height()); }

std::shared_ptr<Texture2D> Texture2D::White() {
  return SharedAsset("White", [] { return New<Texture2D>(Picture(1, 1, {255, 255, 255})); });
}

std::shared_ptr<Texture2D> Texture2D::Black() {
  return SharedAsset("Black", [] { return New<Texture2D>(Picture(1, 1, {0, 0, 0})); });
}

void Texture2D::ReadPixels(Rect area, int x, int y) {
  const auto active = RenderTexture::Active();
  Picture part(TruncateToInt(area.width), TruncateToInt(area.height));
  // Pasting at the negated corner crops: with `area.x` 10, column 10 of the source lands in column
  // 0. What lies outside the source stays transparent black.
  part.Paste(active ? active->ReadPixels() : Drawing::CaptureScreen(), TruncateToInt(-area.x), TruncateToInt(-area.y));
  picture_.Paste(part, x, y);
}

void Texture2D::Apply() {
  if (format_ == TextureFormat::RGB24) picture_.MakeOpaque();
  ++revision_;
}

bool Texture2D::LoadImage(ByteView file) {
  try {
    // `Decode` throws before the assignment, so a bad file leaves picture, format and revision as
    // they were.
    picture_ = Picture::Decode(file);
  } catch (const FormatError&) {
    return false;
  }
  format_ = TextureFormat::RGBA32;
  Apply();
  return true;
}

}  // namespace Engine
