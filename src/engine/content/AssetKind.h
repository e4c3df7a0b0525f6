#pragma once

// How a folder of the engine teaches the content system a new kind of file, in the .cpp file of the asset's class:
//
//     AssetList ReadPicture(const AssetSource& source) {
//       const auto options = source.Options.As<PictureOptions>();
//       auto texture = Decode(source.Data, options);
//       return {texture, WholeSprite(texture)};
//     }
//     RQ_ASSET_KIND_WITH_OPTIONS(ReadPicture, PictureOptions, ".png", ".jpg");
//
// A bundle keeps each file's bytes as they are, and the reader runs when the asset is first asked for. The packer runs
// it too, to check the file and list its assets, so a reader must not need a window, a GL context or a sound device.

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/containers/Bytes.h"
#include "base/reflection/Register.h"
#include "engine/content/Asset.h"

namespace Engine {

/// A file of the content folder, as its reader sees it.
struct AssetSource {
  /// The file's name without folders and extension.
  std::string Name;
  /// Good only during the call.
  ByteView Data;
  /// The kind's options record, filled from the JSON file "<file name>.options" if that lies beside the file.
  Value Options;
  /// Only the assets' names and classes are wanted, so a reader may skip slow work on their content.
  bool IsOnlyListed = false;
};

/// A kind of file and the function that reads it. Main thread only.
struct AssetKind {
  /// Gives the file's main asset and then its sub-assets; those without a name get the file's. Throws `FormatError`
  /// for bytes that it cannot read.
  using Reader = AssetList (*)(const AssetSource& source);

  Reader Read = nullptr;
  /// A registered record; null for a kind without options.
  const Type* OptionsType = nullptr;

  /// Extensions are in lower case and begin with the dot.
  static Registration Add(AssetKind kind, std::initializer_list<std::string_view> extensions);
  static const AssetKind* Find(std::string_view extension);
};

/// Assets that the engine makes in code, such as a cube or the default font. Content names one as "@engine/NAME".
struct EngineAssets {
  static Registration Add(std::string name, std::shared_ptr<Asset> (*get)());
  /// Null for an unknown name.
  static std::shared_ptr<Asset> Find(std::string_view name);
};

}  // namespace Engine

#define RQ_ASSET_KIND(reader, ...) RQ_REGISTRATION = ::Engine::AssetKind::Add({reader}, {__VA_ARGS__})
#define RQ_ASSET_KIND_WITH_OPTIONS(reader, Options, ...) \
  RQ_REGISTRATION = ::Engine::AssetKind::Add({reader, &::Engine::TypeOf<Options>()}, {__VA_ARGS__})
/// `get` takes nothing and gives the same asset at every call.
#define RQ_ENGINE_ASSET(name, get) \
  RQ_REGISTRATION = ::Engine::EngineAssets::Add(name, []() -> std::shared_ptr<::Engine::Asset> { return (get)(); })
