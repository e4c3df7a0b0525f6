/*
 * Packs small contents and reads the results back the way a client would: the `package` tree that
 * is installed and the `server` tree that is downloaded from. Making a `PackedGame` packs version
 * 1.0.0, and `Publish` adds a further version to the same output. `CrcsIn` takes the CRCs out of a
 * database and `Open` loads a bundle against them, so a wrong name, place or checksum fails the
 * test. `Download` does the same for the zipped packages that a version description names.
 */
#include <nlohmann/json.hpp>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "client/hotfix/HotUpdateAotList.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/content/TextData.h"
#include "engine/loop/Time.h"
#include "foundation/files/RQUtil.h"
#include "foundation/zip/ZipFile.h"
#include "platform/modules/SignedImage.h"
#include "support/Folders.h"
#include "support/game/PackedGame.h"
#include "tools/pack/FileTree.h"
#include "tools/pack/Pack.h"
#include "update/patch/BinaryPatchUtility.h"

namespace RQTool {
namespace {

using namespace RQFrame;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kBundles = "vivaVived/Android/";

// Three bundles: `panel.quab` uses `blur_bg.quab`, which gives the manifest a dependency to
// record, and `shaders.quab` is also named as shipped. The `builtin/` file belongs to none of
// them.
const Files kContent = {
    {"builtin/Prefabs/StageObject.template.json", "{}"},
    {"bundles/prefab/panel.quab/Panel.template.json", R"({"use": "@prefab/common/blur_bg.quab/blur_bg"})"},
    {"bundles/prefab/common/blur_bg.quab/blur_bg.template.json", "{}"},
    {"bundles/shaders.quab/Note.txt", "shaders"},
    {"package.json", R"({"ShippedBundles": ["shaders.quab"], "Languages": ["EN", "CN"], "Title": {"EN": "New"}})"},
};

// A change replaces the file of the same path or adds a new one, but cannot remove one. `files` is
// a copy, so `kContent` stays as it is for the other tests.
Files With(Files files, const Files& changes) {
  for (const auto& [path, data] : changes) files[path] = data;
  return files;
}

std::string Unscrambled(Bytes bytes) { return std::string(AsText(RQUtil::DecryptTone(bytes))); }

/// The CRC of each entry of a database.
std::map<std::string, uint32_t> CrcsIn(const Bytes& database) {
  std::map<std::string, uint32_t> crcs;
  const auto lines = SplitLines(Unscrambled(database));
  // Entries start at the third line and take two lines each. The first of the two holds the name
  // and the CRC, parted by `|`; the second is skipped here. `at` throws when a line has too few
  // fields.
  for (size_t index = 2; index < lines.size(); index += 2) {
    const auto fields = Split(lines[index], '|');
    crcs[fields.at(0)] = Parse<uint32_t>(fields.at(1));
  }
  return crcs;
}

// The bundle proper starts after the first 80 bytes of the file, so the file must be at least that
// long. Callers that have no database entry for the file pass 0 as the CRC.
std::shared_ptr<Bundle> Open(const Bytes& file, uint32_t crc) {
  return Bundle::LoadFromMemory(ByteView(file).subspan(80), crc);
}

/// Unpacks the package that a member of the description names, after checking its size and CRC.
FileTree Download(const PackedGame& game, const Json& member) {
  const auto path = game.Output() / "server/public/game/fernquill/version" / member["downloadUrl"].get<std::string>();
  EXPECT_EQ(member["size"], FileLength(path));
  EXPECT_EQ(member["crc"], Crc32(ReadFile(path)));
  FileTree files;
  const ZipFile archive(path.string());
  for (const ZipEntry& entry : archive.Entries()) {
    // Taking the reference first makes the entry even when no block arrives, so an empty file
    // still counts when trees are compared.
    Bytes& file = files[entry.Name];
    archive.Read(entry, [&](ByteView block) { file.insert(file.end(), block.begin(), block.end()); });
  }
  return files;
}

}  // namespace

TEST(Pack, ThePackageHoldsAllThatAClientReadsBeforeItAsksAServer) {
  const PackedGame game(kContent);
  const FileTree package = ReadTree(game.Output() / "package");

  EXPECT_EQ(AsText(package.at("resource.cfg")), "ResourceVersionName = 1.0.0\nBaseVersionName = 1.0.0\n");
  EXPECT_THAT(std::string(AsText(package.at("version.cfg"))), HasSubstr("PackageVersionName = 1.0.0\n"));
  const Json environment = Json::parse(Unscrambled(package.at("cfg/1796669534.tone")));
  EXPECT_EQ(environment["LanguageList"], "EN,CN");
  EXPECT_EQ(environment["ServerList"]["Release"]["ResourceGateUrl"], game.Server.Url());
  EXPECT_NE(BuiltInResources::Load<SceneObject>("Prefabs/StageObject"), nullptr);

  const Bytes& database = package.at(kBundles + "AssetDatabase.manifest");
  // Version 1.0.0 is written as the number 1000000.
  EXPECT_THAT(Unscrambled(database), AllOf(testing::StartsWith("ResourceVersion=1000000\n"), HasSubstr("\nNote,7\n")));
  auto crcs = CrcsIn(database);
  // The manifest is a bundle too, but its database entry is `Android_v1` while its file is named
  // after `Android`. That is why the entry is taken out before the loop below, which derives each
  // file name from the entry's name.
  const auto manifest = Open(package.at(kBundles + RQUtil::toEncryptNameWithSubName("Android")), crcs.at("Android_v1"));
  // The panel's template mentions just `blur_bg.quab`; `shaders.quab` is listed as a dependency
  // all the same.
  EXPECT_THAT(manifest->LoadAsset<BundleManifest>("ResBundleManifest")->GetAllDependencies("prefab/panel.quab"),
              ElementsAre("prefab/common/blur_bg.quab", "shaders.quab"));
  crcs.erase("Android_v1");
  // One more than the three bundles of `kContent`.
  EXPECT_EQ(crcs.size(), 4u);
  for (const auto& [name, crc] : crcs) {
    EXPECT_EQ(Open(package.at(kBundles + RQUtil::toEncryptNameWithSubName(name)), crc)->Name(), name);
  }

  // `bundle.cfg` has one file name per line. The shipped copy has to match the CRC that the
  // database gives for the bundle.
  const auto shipped = SplitLines(AsText(package.at("Roaming/bundle/bundle.cfg")));
  ASSERT_EQ(shipped.size(), 1u);
  EXPECT_EQ(Open(package.at("Roaming/bundle/" + shipped[0]), crcs.at("shaders.quab"))->Name(), "shaders.quab");
}

TEST(Pack, TheServerHasEachBundleUnderItsCrcAndTheManifestUnderTheVersion) {
  PackedGame game;
  // What the content has under `server/` goes into the server's tree unchanged and without that
  // prefix.
  game.Publish("2.0.15_7", With(kContent, {{"server/news/today.txt", "as it is"}}));
  const FileTree server = ReadTree(game.Output() / "server");

  EXPECT_EQ(AsText(server.at("news/today.txt")), "as it is");
  EXPECT_EQ(AsText(server.at("api_xgateway")), R"({"code":0,"data":{"version":"2.0.15_7"}})");
  const std::string folder = "public/game/fernquill/Asset/2.0.15_7/" + kBundles;
  EXPECT_NE(Open(server.at(folder + RQUtil::toEncryptNameWithSubName("Android")), 0), nullptr);
  const auto crcs = CrcsIn(server.at(folder + "AssetDatabase.manifest"));
  EXPECT_EQ(crcs.size(), 3u);
  for (const auto& [name, crc] : crcs) {
    // The folder is the last two digits of the name's code, and the file name joins the CRC in
    // eight hexadecimal digits with the code. A code of 1234 and a CRC of 0xAB give
    // `34/000000AB_1234.hone`. As the CRC is part of the path, a changed bundle gets a path of its
    // own and does not replace the one that older versions ask for.
    const int32_t code = RQUtil::toRQCode(name);
    const std::string path = "public/game/fernquill/Roaming/Android/RoamingAsset/" + NumberText(code % 100) + "/" +
                             NumberText(crc, "X8") + "_" + NumberText(code) + ".hone";
    EXPECT_EQ(Open(server.at(path), crc)->Name(), name);
    EXPECT_EQ(game.Paths.Bundles.at(name), "/" + path);
  }
}

TEST(Pack, AnIncrementalPackageTurnsTheOldResourcesIntoTheFullPackage) {
  PackedGame game(With(kContent, {{"bundles/old.quab/Old.txt", "gone soon"}}));
  FileTree files = ReadTree(game.Output() / "package");
  // Just the bundle folder is kept, as the resources to be updated. Anything else from the package
  // would be left over in the final comparison.
  std::erase_if(files, [](const auto& file) { return !file.first.starts_with(kBundles); });
  // Against the first version one bundle is changed, one is new, and `old.quab` is gone because
  // this starts again from `kContent`. So the increment needs a patch, a whole file and a removal.
  game.Publish("1.0.1",
               With(kContent, {{"bundles/shaders.quab/Note.txt", "changed"}, {"bundles/new.quab/N.txt", "n"}}));

  const FileTree server = ReadTree(game.Output() / "server");
  const auto name = Json::parse(server.at("api_xconfig"))["GD_AndroidVersion"].get<std::string>();
  const Json description = Json::parse(server.at("public/game/config/" + name));
  // The third part of a version counts 100: 1.0.0 is 1000000, so 1.0.1 is 1000100.
  EXPECT_EQ(description["versionCode"], 1000100);
  EXPECT_EQ(description["assemblyVersion"], "1.0.0");
  EXPECT_EQ(description["verTitle"]["EN"], "New");

  const FileTree increment = Download(game, description["patchVersions"]["1.0.0"]);
  EXPECT_FALSE(increment.contains(kBundles + RQUtil::toEncryptNameWithSubName("prefab/panel.quab")));
  // Whole files take their final place here. Patches and the two lists land in the tree as well
  // and have to be taken out again below.
  for (const auto& [path, bytes] : increment) files[path] = bytes;
  // A line of `blist` holds a path, the CRC before patching and the CRC after it. The patch lies
  // beside the file under the same path with `_b` added.
  for (const std::string& line : SplitLines(AsText(increment.at("blist")))) {
    const auto fields = Split(line, '|');
    // `extract` takes the patch out of the tree while reading it, so it does not count in the
    // comparison at the end.
    const Bytes patch = files.extract(fields[0] + "_b").mapped();
    Bytes& file = files.at(fields[0]);
    EXPECT_EQ(CrcText(Crc32(file)), fields[1]);
    MemoryStream old(file), patched;
    // The patch is handed over as a factory, so each call gets a fresh stream that starts at the
    // beginning.
    BinaryPatchUtility::Apply(old, [&] { return std::make_shared<MemoryStream>(patch); }, patched, false);
    file = patched.TakeContents();
    EXPECT_EQ(CrcText(Crc32(file)), fields[2]);
  }
  for (const std::string& path : SplitLines(AsText(increment.at("remove.txt")))) files.erase(path);
  // The lists are instructions for the update and not part of the full package, so they must go
  // before the trees are compared.
  files.erase("blist");
  files.erase("remove.txt");
  EXPECT_EQ(files, Download(game, description["patchFullAssets"]));
}

TEST(Pack, SignsTheModuleForThePackagesKeyAndRepeatsItselfExactly) {
  WriteFiles(ScratchFolder() / "content", With(kContent, {{"module.so", "the code"}}));
  PackOptions options{.Content = ScratchFolder() / "content",
                      .Out = ScratchFolder() / "first",
                      .Version = "1.0.0",
                      .Gateway = "http://127.0.0.1:1",
                      .Module = ScratchFolder() / "content/module.so",
                      .PrivateKey = SignedImage::MakePrivateKey()};
  Pack(options);
  const FileTree first = ReadTree(options.Out);

  const auto bundle = Open(first.at("package/" + kBundles + RQUtil::toEncryptNameWithSubName("hotfixdll.quab")), 0);
  const auto image = bundle->LoadAsset<TextData>("Source.Hotfix.dll");
  EXPECT_EQ(AsText(SignedImage::Open(image->Data(), AsText(first.at("package/ModuleKey.pem")))), "the code");
  EXPECT_NE(bundle->LoadAsset<TextData>("Source.Hotfix.pdb"), nullptr);
  for (const auto& name : HotUpdateAotList::AOTAssemblies) EXPECT_NE(bundle->LoadAsset<TextData>(name), nullptr);

  // Moves the clock on, so that a time written into any output file would make the second run
  // differ.
  Time::Spend(3600);
  Pack(options);
  EXPECT_EQ(ReadTree(options.Out), first);

  // With its own output as the previous version, 1.0.0 is not newer and is refused. Raising the
  // version gets past that check and reaches the next one, which refuses a changed key. The last
  // line shows that neither attempt touched the output.
  options.Previous = {options.Out};
  EXPECT_THAT([&] { Pack(options); }, testing::ThrowsMessage<ArgumentError>(HasSubstr("for newer")));
  options.Version = "1.0.1";
  options.PrivateKey = SignedImage::MakePrivateKey();
  EXPECT_THAT([&] { Pack(options); }, testing::ThrowsMessage<ArgumentError>(HasSubstr("another key")));
  EXPECT_EQ(ReadTree(options.Out), first);
}

TEST(Pack, RefusesWhatAClientCouldNotUse) {
  // Each content breaks one rule, and the text beside it is the part of the message that leads to
  // the culprit. A comma cannot be in an asset's name because it parts the fields of a database
  // line, as in `Note,7`.
  const std::pair<Files, const char*> cases[] = {
      {{{"bundles/a.quab/A.template.json", R"({"size": "big"})"}}, "a.quab/A.template.json: A: size"},
      {{{"bundles/a.quab/A,B.txt", ""}}, "a.quab/A,B.txt: the name"},
      {{{"bundles/a.json/A.txt", ""}}, "add \".quab\""},
      {{{"bundles/Android/A.txt", ""}}, "that of the manifest"},
      {{{"bundles/engine/A.txt", ""}}, "the name of a bundle cannot begin with \"engine\""},
      {{{"bundles/a.quab/A.txt.options", "{}"}}, "a.quab/A.txt.options: the file that these options are for"},
      {{{"package.json", R"({"Language": "EN"})"}}, "package.json: Language"},
      {{{"package.json", R"({"ChannelType": ""})"}}, "package.json: ChannelType"},
      {{{"package.json", R"({"PackageVersionName": "2.0.0"})"}}, "another base"},
      {{{"package.json", R"({"ShippedBundles": ["b.quab"]})"}}, "no bundle b.quab"},
  };
  PackedGame game;
  for (const auto& [files, message] : cases) {
    EXPECT_THAT([&] { game.Publish("1.0.0", files); }, testing::ThrowsMessage<FormatError>(HasSubstr(message)));
  }
  // The version becomes a folder name on the server, so `../1` would lead out of its place.
  for (const char* version : {"1.0.100", "../1", ""}) EXPECT_THROW(game.Publish(version, {}), FormatError);
}

}  // namespace RQTool
