// The readers of bundles and of the files in them.

#include <nlohmann/json.hpp>

#include "base/ScopeExit.h"
#include "base/crypto/Crc32.h"
#include "base/io/Paths.h"
#include "base/reflection/Module.h"
#include "base/reflection/Type.h"
#include "base/text/Text.h"
#include "engine/bundles/ContentFolder.h"
#include "engine/bundles/UnusedAssets.h"
#include "fuzz/FuzzTarget.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/media/Images.h"
#include "support/media/Sounds.h"

namespace Engine {
namespace {

using namespace Testing;

// The checkout's content gives seeds, and something for their references to find.

ContentFolder Checkout() { return ContentFolder(SourceFolder() / "content"); }

const std::vector<std::string>& CheckoutBundles() {
  static const auto names = [] {
    auto listed = Checkout().BundleNames();
    listed.emplace_back(ContentReference::kBuiltIn);
    return listed;
  }();
  return names;
}

std::shared_ptr<EngineObject> FindInCheckout(const ContentReference& reference, const Type& wanted) {
  if (std::ranges::count(CheckoutBundles(), reference.Bundle) == 0) return nullptr;
  return OpenContentBundle(reference.Bundle)->LoadAsset(reference.Name, wanted);
}

const ReadRules kAsAClient{Strictness::Lenient, FindInCheckout};

/// The checkout's templates, or its other files, with every reference written in full.
std::vector<ContentFile> CheckoutFiles(bool templates) {
  std::vector<ContentFile> files;
  for (const std::string& bundle : CheckoutBundles()) {
    for (auto& [file, assets] : Checkout().ReadBundle(bundle).Entries) {
      if (file.Path.ends_with(".template.json") != templates) continue;
      const std::string folder = FolderOf(JoinPath(bundle, file.Path));
      for (const auto& [other, name] : file.References()) {
        if (other.empty())
          file.Data = ToBytes(Replace(AsText(file.Data), "\"@" + name + '"', "\"@" + folder + '/' + name + '"'));
      }
      files.push_back(std::move(file));
    }
  }
  return files;
}

// A bundle, without its signature and check sum: `ReadBundle` puts true ones in front.

constexpr size_t kSealSize = 12;

Seeds BundleSeeds() {
  const Bytes bundle = BundleBytes(
      "seed.quab",
      {{"Hello.txt", "hi"},
       {"Dot.png", std::string(AsText(SolidPng(Color::Red())))},
       {"Dot.png.options", R"({"Filter": "Point", "Sprites": [{"Name": "Half", "Area": [0, 0, 2, 4]}]})"},
       {"Beep.wav", std::string(AsText(LevelWav(0.001f)))},
       {"Ink.json", R"({"class": "Material", "Shader": "@engine/Shaders/UI", "Properties": {"_MainTex": "@Dot"}})"},
       {"Icon.template.json", R"({"Image": {"Sprite": "@Half", "Material": "@seed.quab/Ink"}})"},
       {"Room.scene.json", R"({"children": {"Sign": {"use": "@Icon"}}})"}});
  return {Bytes(bundle.begin() + kSealSize, bundle.end())};
}

void ReadBundle(ByteView body) {
  Bytes file = ToBytes("RQBUNDL1");
  for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<uint8_t>(Crc32(body) >> shift));
  file.insert(file.end(), body.begin(), body.end());
  const BundleContents contents = BundleContents::Parse(file);
  Insist(contents.Write() == file, "only what was written is read");

  const ScopeExit let_go(UnusedAssets::UnloadNow);
  const auto bundle = Bundle::Open(contents);
  bundle->LoadAllAssets();
  if (const ContentFile* scene = bundle->FindScene("Room")) bundle->ReadScene(*scene);
}

const FuzzTarget kBundle("bundle", BundleSeeds, ReadBundle);

// A template.

/// A node whose component has `value` for every member. No fuzzer would guess the names; the values it can change.
Bytes NodeWith(const Type& component, const Json& value) {
  Json members = Json::object();
  for (const Member* member : component.Members()) {
    if (member->CanWrite()) members[member->Name()] = value;
  }
  return ToBytes(Json{{component.FullName(), members}}.dump());
}

Seeds TemplateSeeds() {
  Seeds seeds;
  for (const ContentFile& file : CheckoutFiles(true)) seeds.push_back(file.Data);
  for (const Type* type : Module::Host().Types()) {
    if (!type->CanCreate() || !type->IsA(ClassOf<Component>())) continue;
    for (const Json& value : Json::parse(R"([2000000000, ".", [-1, 3e38]])")) seeds.push_back(NodeWith(*type, value));
  }
  return seeds;
}

void ReadTemplate(ByteView json) {
  const ContentFile file{.Path = "Input.template.json", .Data = Bytes(json.begin(), json.end())};
  CloneDetached(*Cast<SceneObject>(file.ReadAssets("", kAsAClient).front()));
}

const FuzzTarget kTemplate("template", TemplateSeeds, ReadTemplate);

// Any other file of a bundle (a scene, a shader, shapes, a JSON asset), behind a line with its name.

Seeds AssetSeeds() {
  Seeds seeds = {ToBytes(R"(Face.json
      {"class": "Mesh", "Positions": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "Uvs": [0, 1, 0], "Triangles": [0, 1, 2]})")};
  for (const ContentFile& file : CheckoutFiles(false)) {
    seeds.push_back(ToBytes(FileNameOf(file.Path) + '\n' + std::string(AsText(file.Data))));
  }
  return seeds;
}

void ReadAsset(ByteView input) {
  const auto line_end = std::ranges::find(input, '\n');
  if (line_end == input.end()) throw FormatError("there is no name");
  const ContentFile file{.Path = std::string(input.begin(), line_end), .Data = Bytes(line_end + 1, input.end())};
  file.IsScene() ? void(file.ReadScene("", kAsAClient)) : void(file.ReadAssets("", kAsAClient));
}

const FuzzTarget kAsset("asset", AssetSeeds, ReadAsset);

// Pictures, which also come from the network, and sounds.

/// Gives each whole chunk of a PNG file its true CRC.
Bytes WithChunksSealed(ByteView input) {
  Bytes file(input.begin(), input.end());
  if (!AsText(file).starts_with("\x89PNG")) return file;
  for (size_t chunk = 8; chunk + 12 <= file.size();) {
    size_t length = 0;
    for (const uint8_t byte : input.subspan(chunk, 4)) length = length << 8 | byte;
    if (length > file.size() - chunk - 12) break;
    const uint32_t crc = Crc32(input.subspan(chunk + 4, 4 + length));
    chunk += 8 + length;
    for (int shift = 24; shift >= 0; shift -= 8) file[chunk++] = static_cast<uint8_t>(crc >> shift);
  }
  return file;
}

const FuzzTarget kPicture(
    "picture",
    [] { return Seeds{SolidPng(Color::Red()), SolidPng(Color::Red().WithAlpha(0.5f)), AsJpeg(Picture(16, 16))}; },
    [](ByteView file) { Picture::Decode(WithChunksSealed(file)); });

const FuzzTarget kSound("wav", [] { return Seeds{LevelWav(0.01f)}; }, AudioClip::FromWav);

}  // namespace
}  // namespace Engine
