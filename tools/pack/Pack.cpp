/*
 * Builds two file trees in memory, one for the package that ships and one for the server, and
 * writes both at the end. The content is compiled, with a signed module if there is one, into
 * bundles that feed both trees. Then come the served files and the update archives, which are cut
 * from the finished package. Each file is recorded through Serve, whose result fills the
 * PackedPaths given to the caller.
 */
#include "tools/pack/Pack.h"

#include <nlohmann/json.hpp>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/bundles/ContentFolder.h"
#include "foundation/files/RQUtil.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/modules/SignedImage.h"
#include "tools/pack/BundleSet.h"
#include "tools/pack/Layout.h"
#include "tools/pack/ModuleBundle.h"
#include "tools/pack/UpdatePackages.h"

namespace RQTool {
namespace {

const std::string kKeyFile(SignedImage::kPublicKeyFile);

Json TextsToJson(const ValueMap& texts) {
  Json json = Json::object();
  for (const auto& [key, text] : texts) json[key] = text.ToString();
  return json;
}

std::string BaseAddress(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    throw ArgumentError("\"" + url + "\" is no server's address: it must begin with http:// or https://");
  }
  return std::string(TrimEnd(url, "/"));
}

class Packer {
 public:
  explicit Packer(const PackOptions& options)
      : options_(options), release_(Release::Of(options.Content, options.Version)) {}

  // The order matters. The package must be complete before AddUpdates, which archives it and
  // compares it with earlier ones, and AddPlainFiles must come before the other served files. Both
  // writes come last, so an exception in an earlier step leaves the old output alone.
  PackedPaths Run() {
    CompiledContent content = CompileContent();
    const BundleSet bundles(content.Bundles, release_.Code);

    package_[std::string(BuiltInResources::kFileName)] = content.BuiltIn.Write();
    AddConfiguration();
    bundles.AddToPackage(package_);
    AddShippedCache(bundles.Bundles);
    AddPlainFiles();
    AddServedBundles(bundles);
    AddUpdates();

    WriteTree(options_.Out / Layout::kPackage, package_);
    WriteTree(options_.Out / Layout::kServer, server_);
    return paths_;
  }

 private:
  CompiledContent CompileContent() {
    const Bytes image = options_.Module.empty() ? Bytes() : SignModule();
    // The module is loaded into this process so that the content can be checked strictly, its
    // classes included. Without it, only known classes can be checked.
    const bool loads_module = options_.LoadModule && !image.empty();
    if (loads_module) {
      // The key must be trusted before the image signed with it is loaded.
      ModuleRuntime::TrustKey(SignedImage::PublicKeyOf(options_.PrivateKey));
      ModuleRuntime::Load(Layout::kModuleName, image);
    }
    auto content =
        ContentFolder(options_.Content).Compile(loads_module ? Strictness::Strict : Strictness::KnownClassesOnly);
    // Added before the BundleSet is made, so the module's bundle gets its place in the manifest
    // and the database like the rest.
    if (!image.empty()) content.Bundles.push_back(ModuleBundle(image));
    return content;
  }

  Bytes SignModule() const { return SignedImage::Sign(ReadFile(options_.Module), options_.PrivateKey); }

  void AddConfiguration() {
    package_[Layout::kVersionFile] = ToBytes(release_.VersionFile());
    package_[Layout::kResourceFile] = ToBytes(release_.PackagedResourceFile());
    package_["cfg/" + RQFrame::RQUtil::toEncryptToneName("Evn.json")] = Scrambled(Environment().dump(2));
    if (!options_.PrivateKey.empty()) package_[kKeyFile] = ToBytes(SignedImage::PublicKeyOf(options_.PrivateKey));
  }

  Json Environment() const {
    const std::string gateway = BaseAddress(options_.Gateway);
    Json servers = {{"HttpGateUrl", gateway},
                    {"WebsocketGateUrl", "ws" + gateway.substr(std::string_view("http").size())},
                    {"ResourceGateUrl", options_.Resources.empty() ? gateway : BaseAddress(options_.Resources)}};
    // Applied last, so an address in the package settings replaces the one derived from the
    // options.
    servers.update(TextsToJson(release_.Settings.Servers));

    // A client whose marker file chooses a set that is not there would wait for ever.
    Json environment = {{"LanguageList", Join(release_.Settings.Languages, ",")}};
    for (const char* flag : {"Release", "Preview", "Test", "Dev", "Gray"}) environment["ServerList"][flag] = servers;
    return environment;
  }

  // The list names one file per line, in the order of the settings, and is written even when no
  // bundle ships. A name that matches no bundle stops the packing.
  void AddShippedCache(const std::vector<PackedBundle>& bundles) {
    std::string list;
    for (const std::string& name : release_.Settings.ShippedBundles) {
      const auto bundle = std::ranges::find(bundles, name, &PackedBundle::Name);
      if (bundle == bundles.end()) throw FormatError("package.json: ShippedBundles: there is no bundle " + name);
      package_[Layout::kShippedCache + bundle->CrcName()] = bundle->File;
      list += bundle->CrcName() + "\n";
    }
    package_[Layout::kShippedCache + "bundle.cfg"] = ToBytes(list);
  }

  void AddPlainFiles() {
    const std::filesystem::path folder = options_.Content / Layout::kServer;
    // On an equal path, merge keeps what is already there, and Serve overwrites. As this runs
    // first, generated files win over plain ones.
    if (FolderExists(folder)) server_.merge(ReadTree(folder));
  }

  void AddServedBundles(const BundleSet& set) {
    const std::string version_folder = Layout::kVersions + release_.Version + "/";
    paths_.Database = Serve(version_folder + Layout::kDatabase, set.RemoteDatabase());
    paths_.Manifest = Serve(version_folder + Layout::kBundles + set.Manifest.HashedName(), set.Manifest.File);
    for (const PackedBundle& bundle : set.Bundles) {
      // Bundles go to a folder shared by all versions, under names from CrcName, while the
      // database and the manifest are kept per version.
      paths_.Bundles[bundle.Name] = Serve(Layout::kRoaming + bundle.CrcName(), bundle.File);
    }
    const Json answer = {{"code", 0}, {"data", {{"version", release_.Version}}}};
    Serve(Layout::kVersionAnswer, ToBytes(answer.dump()));
  }

  void AddUpdates() {
    const PackageSettings& settings = release_.Settings;
    Json description = {{"versionName", release_.Version},
                        {"versionCode", release_.Code},
                        {"assemblyVersion", settings.AssemblyVersionName},
                        {"updateUrl", settings.UpdateUrl},
                        {"fansUrl", settings.FansUrl},
                        {"verTitle", TextsToJson(settings.Title)},
                        {"verMessage", TextsToJson(settings.Message)},
                        {"patchFullAssets", ServeUpdate("full", FullPackage(package_, release_), paths_.FullPackage)},
                        {"patchVersions", Json::object()}};
    // The increments are written into the description itself, so this must precede the dump: the
    // CRC in the file name covers the final text.
    for (const auto& folder : options_.Previous) AddIncrement(folder, description["patchVersions"]);

    // A client keeps a description for ever, under the ten characters before ".json".
    const Bytes text = ToBytes(description.dump(2));
    // The largest 32-bit CRC, 4294967295, has ten digits, and smaller ones are padded: 123 becomes
    // "0000000123".
    const std::string name = "version_" + release_.Version + "_" + NumberText(Crc32(text), "D10") + ".json";
    paths_.Description = Serve(Layout::kDescriptions + name, text);
    Serve(Layout::kConfigurationAnswer, ToBytes(Json{{"GD_AndroidVersion", name}}.dump()));
  }

  void AddIncrement(const std::filesystem::path& folder, Json& increments) {
    const FileTree previous = ReadTree(folder / Layout::kPackage);
    const Release from = Release::OfPackage(previous);
    // Its clients are sent to the store, whatever packages there are.
    if (from.Settings.AssemblyVersionName != release_.Settings.AssemblyVersionName) return;

    const auto refuse = [&](const std::string& reason) {
      throw ArgumentError(folder.string() + " (version " + from.Version + ") cannot be updated: " + reason);
    };
    // An equal code is refused too, since the new version must be strictly newer.
    if (from.Code >= release_.Code) refuse("a client does not take " + release_.Version + " for newer");
    if (from.Base() != release_.Base()) refuse("it has another base, so change AssemblyVersionName too");
    // This matters only if a module is packed. An earlier package without a key file is refused
    // like one with a different key.
    if (!options_.Module.empty() && (!previous.contains(kKeyFile) || previous.at(kKeyFile) != package_.at(kKeyFile))) {
      refuse("it trusts another key than the one that signs the module");
    }
    increments[from.Version] = ServeUpdate("from_" + from.Version, IncrementalPackage(previous, package_, release_),
                                           paths_.IncrementalPackages[from.Version]);
  }

  /// Gives the package's member of the description.
  Json ServeUpdate(const std::string& name, const FileTree& files, std::string& server_path) {
    const std::string url = release_.Version + "/" + name + ".zip";
    const Bytes archive = Zipped(files);
    server_path = Serve(Layout::kUpdatePackages + url, archive);
    return {{"downloadUrl", url}, {"size", archive.size()}, {"crc", Crc32(archive)}};
  }

  // The tree's keys have no leading slash, but the returned path does. A second call with the same
  // path replaces the first file.
  std::string Serve(const std::string& path, Bytes bytes) {
    server_[path] = std::move(bytes);
    return "/" + path;
  }

  // Only a reference is kept, so the options must outlive the Packer; Pack ensures it by using a
  // temporary within one call.
  const PackOptions& options_;
  const Release release_;
  FileTree package_;
  FileTree server_;
  PackedPaths paths_;
};

}  // namespace

PackedPaths Pack(const PackOptions& options) { return Packer(options).Run(); }

}  // namespace RQTool
