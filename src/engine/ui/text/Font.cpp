/*
 * Loads fonts from content or from the device and picks a face for a character. A font asks its
 * own face first and turns to the shared fallback faces only for characters it lacks. The built-in
 * font uses the same Latin file as the first fallback.
 */
#include "engine/ui/text/Font.h"

#include "engine/EngineLog.h"
#include "engine/content/AssetKind.h"
#include "engine/graphics/SharedAsset.h"

namespace Engine {
namespace {

struct DeviceFont {
  const char* Path;
  const char* Package;
};

constexpr DeviceFont kLatin{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"};
constexpr DeviceFont kChinese{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"};

FontFace Open(const DeviceFont& font) {
  try {
    return FontFace(std::filesystem::path(font.Path));
  } catch (const FormatError&) {
    // Turns the bare format error into one that tells the user which package to install.
    throw NotSupportedError(std::string(font.Path) + " cannot be read: install the package " + font.Package);
  }
}

struct FallbackFaces {
  FallbackFaces() {
    // The order matters: FaceFor takes the first face that fits, so a character found in both
    // comes from the Latin one.
    for (const DeviceFont& font : {kLatin, kChinese}) Guarded([&] { Faces.push_back(Open(font)); });
  }

  std::vector<FontFace> Faces;
};

AssetList ReadFont(const AssetSource& source) {
  // The data is copied because the face keeps the bytes of its file.
  return {New<Font>(FontFace(Bytes(source.Data.begin(), source.Data.end())))};
}

}  // namespace

RQ_CLASS(Font, Asset);
RQ_ASSET_KIND(ReadFont, ".ttf", ".otf", ".ttc");
RQ_ENGINE_ASSET("Arial.ttf", Font::Default);

std::shared_ptr<Font> Font::Default() {
  return SharedAsset("Arial", [] { return New<Font>(Open(kLatin)); });
}

const FontFace& Font::FaceFor(char32_t character) const {
  if (face_.HasCharacter(character)) return face_;
  for (const FontFace& face : ProcessWide<FallbackFaces>().Faces) {
    if (face.HasCharacter(character)) return face;
  }
  // The font's own face then draws its sign for a missing character. The reference points into
  // this font, so it must not outlive it.
  return face_;
}

}  // namespace Engine
