// The kinds of content file that give a texture and its sprites. docs/formats.md describes them.

#include <nlohmann/json.hpp>

#include "engine/content/AssetKind.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ValueReader.h"
#include "engine/graphics/textures/PaintedShape.h"
#include "engine/graphics/textures/SpriteAtlas.h"

namespace Engine {

// One entry of a sheet. `AssetsOf` gives the name to the sprite, and `SpriteAtlas::GetSprite`
// finds it by that.
struct NamedSpriteCut : SpriteCut {
  std::string Name;
};

/// The cut is that of the file's one sprite, unless `Sprites` makes the picture a sheet of several.
struct PictureOptions : SpriteCut {
  FilterMode Filter = FilterMode::Bilinear;
  TextureWrap Wrap = TextureWrap::Clamp;
  std::vector<NamedSpriteCut> Sprites;
};

// Derives from the options so that a single JSON object holds them beside the shapes, and
// `AssetsOf` can take it as it is.
struct ShapesFile : PictureOptions {
  Vector2 Size;
  std::vector<PaintedShape> Shapes;
};

namespace {

// Builds the description for the derived record itself, so that callers can chain further fields
// of that type.
template <class Record>
ClassBuilder<Record> WithCutFields() {
  return ClassBuilder<Record>()
      .Field("Area", &Record::Area)
      .Field("Pivot", &Record::Pivot)
      .Field("Border", &Record::Border)
      .Field("PixelsPerUnit", &Record::PixelsPerUnit)
      .Field("Vertices", &Record::Vertices)
      .Field("Triangles", &Record::Triangles);
}

template <class Record>
ClassBuilder<Record> WithOptionFields() {
  return WithCutFields<Record>()
      .Field("Filter", &Record::Filter)
      .Field("Wrap", &Record::Wrap)
      .Field("Sprites", &Record::Sprites);
}

// The texture comes first. A sheet's sprites follow in file order, with their atlas last.
AssetList AssetsOf(Picture picture, const PictureOptions& options) {
  const auto texture = New<Texture2D>(std::move(picture));
  texture->Filter = options.Filter;
  texture->Wrap = options.Wrap;
  // Only the `SpriteCut` part of the options reaches the sprite.
  if (options.Sprites.empty()) return {texture, New<Sprite>(texture, options)};

  AssetList assets{texture};
  const auto atlas = New<SpriteAtlas>();
  for (const NamedSpriteCut& cut : options.Sprites) {
    const auto sprite = New<Sprite>(texture, cut);
    sprite->SetName(cut.Name);
    atlas->Sprites.push_back(sprite);
    assets.push_back(sprite);
  }
  assets.push_back(atlas);
  return assets;
}

// A cut that does not fit the picture makes the `Sprite` constructor throw `ArgumentError`; here
// that becomes a fault of the file.
AssetList ReadPicture(const AssetSource& source) try {
  return AssetsOf(Picture::Decode(source.Data), source.Options.As<PictureOptions>());
} catch (const ArgumentError& error) {
  throw FormatError(error.what());
}

AssetList ReadShapes(const AssetSource& source) try {
  const ReadRules rules;
  const auto file = ValueReader(source.Name, rules).Read<ShapesFile>(ParseContentJson(AsText(source.Data)));
  Picture picture(RoundToInt(file.Size.x), RoundToInt(file.Size.y));
  Picture one_pixel(1, 1);  // enough to find a faulty shape
  // Later shapes cover earlier ones. For a mere listing, `PaintOn` still throws for missing points
  // but paints one pixel at most, and the full-sized picture stays blank, so sprite cuts are still
  // checked against the real size.
  for (const PaintedShape& shape : file.Shapes) shape.PaintOn(source.IsOnlyListed ? one_pixel : picture);
  return AssetsOf(std::move(picture), file);
} catch (const ArgumentError& error) {
  throw FormatError(error.what());
}

}  // namespace

RQ_REGISTRATION = WithCutFields<NamedSpriteCut>().Field("Name", &NamedSpriteCut::Name);
RQ_REGISTRATION = WithOptionFields<PictureOptions>();
RQ_REGISTRATION = WithOptionFields<ShapesFile>().Field("Size", &ShapesFile::Size).Field("Shapes", &ShapesFile::Shapes);

RQ_ASSET_KIND_WITH_OPTIONS(ReadPicture, PictureOptions, ".png", ".jpg", ".jpeg");
// A shapes file carries its options within itself, so no separate option type is named.
RQ_ASSET_KIND(ReadShapes, ".shapes");

}  // namespace Engine
