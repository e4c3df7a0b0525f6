/*
 * Turns one content file into listings, references or live objects, choosing the way by its
 * extension. Templates and scenes go to the template reader, other JSON becomes an asset of its
 * "class" or plain text data, and the remaining files go to the reader of their `AssetKind`.
 * Listing and reading run inside `Naming`, which ties errors to the file, and share a
 * `ValueReader` that carries the rules and collects what an asset must keep.
 */
#include "engine/content/ContentFile.h"

#include <nlohmann/json.hpp>

#include "base/io/Paths.h"
#include "base/text/Text.h"
#include "engine/content/AssetKind.h"
#include "engine/content/TemplateReader.h"
#include "engine/content/TextData.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using Objects = std::vector<std::shared_ptr<EngineObject>>;

constexpr std::string_view kTemplateExtension = ".template.json";
constexpr std::string_view kSceneExtension = ".scene.json";

bool IsJson(const ContentFile& file) { return file.Path.ends_with(".json"); }
bool IsTemplate(const ContentFile& file) { return file.Path.ends_with(kTemplateExtension); }
Json JsonOf(const ContentFile& file) { return ParseContentJson(AsText(file.Data)); }
std::string NameOf(const ContentFile& file) { return FileNameOf(file.Key()); }

/// Empty for JSON that is only text to the engine.
std::string ClassIn(const Json& json) { return json.is_object() ? json.value("class", "") : ""; }

/// Gives `read` the file's name for messages, and sees to it that a failure bears it.
auto Naming(const std::string& folder, const ContentFile& file, const auto& read) {
  const std::string name = folder.empty() ? file.Path : JoinPath(folder, file.Path);
  try {
    return read(name);
  } catch (const std::exception& error) {
    const std::string message = error.what();
    // Readers that were given the name may have put it in front already, so it is not added twice.
    // Whatever standard exception came in, a `FormatError` goes out.
    throw FormatError(message.starts_with(name + ":") ? message : name + ": " + message);
  }
}

Objects ReadJsonAsset(const ContentFile& file, ValueReader& reader) {
  const Json json = JsonOf(file);
  const std::string class_name = ClassIn(json);
  std::shared_ptr<Asset> asset;
  if (class_name.empty()) {
    // The asset gets the file's bytes, not the parsed value. The parse above still matters: bad
    // syntax is an error even in JSON that is only text.
    asset = New<TextData>(file.Data);
  } else {
    reader.Attempt("class",
                   [&] { asset = Cast<Asset>(ValueReader::FindClass(class_name, ClassOf<Asset>()).Create()); });
    // `Attempt` may come back without an asset, and the file then gives an empty list.
    if (!asset) return {};
  }
  asset->SetName(NameOf(file));
  if (!class_name.empty()) reader.Fill(asset, json, class_name);
  // Handles in the members do not keep their templates alive, so the asset takes these over from
  // the reader, and does so before `OnLoaded` runs.
  AssetLoading::Kept(*asset) = reader.TakeWeaklyHeld();
  AssetLoading::Finish(*asset);
  return {asset};
}

Objects ReadOfKind(const ContentFile& file, ValueReader& reader, bool is_only_listed = false) {
  const AssetKind* kind = AssetKind::Find(ExtensionOf(file.Path));
  if (!kind) throw FormatError("no kind of asset has this extension");

  AssetSource source{.Name = NameOf(file), .Data = file.Data, .IsOnlyListed = is_only_listed};
  // The defaults go in first, so a reader gets a full record when there is no options file, or
  // when reading it fails inside `Attempt`.
  if (kind->OptionsType) source.Options = kind->OptionsType->DefaultValue();
  if (!file.Options.empty()) {
    reader.Attempt("options", [&] {
      if (!kind->OptionsType) throw FormatError("this kind of file has none");
      source.Options = reader.Read(ParseContentJson(file.Options), *kind->OptionsType);
    });
  }
  const AssetList assets = kind->Read(source);
  for (const auto& asset : assets) {
    if (asset->Name().empty()) asset->SetName(source.Name);
  }
  return {assets.begin(), assets.end()};
}

}  // namespace

bool AssetListing::MayBe(const Type& wanted) const {
  const auto classes = ClassesNamed(ClassName, ClassOf<EngineObject>());
  // A name that fits no class or several proves nothing, so the answer is yes; a wrong yes is
  // milder than hiding an asset.
  if (classes.size() != 1) return true;
  // A scene object may carry the wanted component, or one that implements the wanted interface, so
  // its listing cannot rule these out.
  const bool may_be_component = wanted.IsA(ClassOf<Component>()) || wanted.Kind() == TypeKind::Interface;
  return classes.front()->IsA(wanted) || (*classes.front() == ClassOf<SceneObject>() && may_be_component);
}

std::string ContentFile::Key() const {
  // "ui/Menu.scene.json" loses ".json" and then ".scene", which gives "ui/Menu"; "ui/a.b.png"
  // loses only ".png" and gives "ui/a.b".
  return IsTemplate(*this) || IsScene() ? WithoutExtension(WithoutExtension(Path)) : WithoutExtension(Path);
}

bool ContentFile::IsScene() const { return Path.ends_with(kSceneExtension); }

std::vector<AssetListing> ContentFile::ListAssets(const std::string& folder) const {
  std::vector<AssetListing> listed;
  if (!IsJson(*this)) {
    const Objects assets = Naming(folder, *this, [&](const std::string& name) {
      const ReadRules rules;
      ValueReader reader(name, rules);
      return ReadOfKind(*this, reader, true);
    });
    for (const auto& asset : assets) listed.push_back({asset->Name(), asset->GetClass().FullName()});
    return listed;
  }
  // A JSON file is not read here: what it refers to may not have been listed yet.
  const std::string class_name = Naming(folder, *this, [&](const std::string&) { return ClassIn(JsonOf(*this)); });
  // Stands after the parse, so a scene with broken syntax fails here although it lists nothing.
  if (IsScene()) return {};
  if (IsTemplate(*this)) return {{NameOf(*this), ClassOf<SceneObject>().FullName()}};
  return {{NameOf(*this), class_name.empty() ? ClassOf<TextData>().FullName() : class_name}};
}

std::vector<ContentReference> ContentFile::References() const {
  if (!IsJson(*this)) return {};
  const Json json = JsonOf(*this);
  // Without a class the JSON is plain text to the engine, and a string in it that begins with "@"
  // is no reference.
  if (!IsTemplate(*this) && !IsScene() && ClassIn(json).empty()) return {};
  return ContentReference::AllIn(json);
}

Objects ContentFile::ReadAssets(const std::string& folder, const ReadRules& rules) const {
  return Naming(folder, *this, [&](const std::string& name) {
    ValueReader reader(name, rules);
    if (IsTemplate(*this)) return Objects{ReadTemplate(JsonOf(*this), NameOf(*this), reader)};
    return IsJson(*this) ? ReadJsonAsset(*this, reader) : ReadOfKind(*this, reader);
  });
}

std::vector<std::shared_ptr<SceneObject>> ContentFile::ReadScene(const std::string& folder,
                                                                 const ReadRules& rules) const {
  return Naming(folder, *this, [&](const std::string& name) {
    ValueReader reader(name, rules);
    return ReadSceneRoots(JsonOf(*this), reader);
  });
}

}  // namespace Engine
