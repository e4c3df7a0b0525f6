// The asset system against a packed game and its server, over several starts of the application.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <mutex>

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/RQAssetDatabase.h"
#include "assets/service/AssetService.h"
#include "assets/service/ShaderManager.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "engine/app/KeyValueStore.h"
#include "engine/content/TextData.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/ui/graphics/Image.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/RQUtil.h"
#include "support/LogCapture.h"
#include "support/OwnProcess.h"
#include "support/game/PackedGame.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;

/// Short, so that no time-out comes near while a busy machine answers.
constexpr double kFrame = 1.0 / 256.0;

std::string Picture(int width) { return Concat(R"({"Size": [)", width, R"(, 4], "Shapes": [{}]})"); }
std::string ImageOf(const std::string& sprite) { return R"({"Image": {"Sprite": ")" + sprite + R"("}})"; }

/// shop -> frame -> icons, and shop -> shipped.
Files ShopContent() {
  // shipped.quab comes with the installed package, so a first load of the shop fetches three
  // bundles and not four.
  return {{"package.json", R"({"ShippedBundles": ["shipped.quab"]})"},
          {"bundles/shop.quab/Shop.template.json",
           R"({"Image": {"Sprite": "@shipped.quab/Back"}, "children": {"Frame": {"use": "@frame.quab/Frame"}}})"},
          {"bundles/frame.quab/Frame.template.json", ImageOf("@icons.quab/Coin")},
          {"bundles/icons.quab/Coin.shapes", Picture(8)},
          {"bundles/shipped.quab/Back.shapes", Picture(4)},
          {"bundles/texts.quab/Hello.txt", "hello"}};
}

Files With(Files content, const Files& changes) {
  for (const auto& [path, data] : changes) content[path] = data;
  return content;
}

// Gives 0 for a null shop or an image without a sprite, so a load that lost its picture fails a
// comparison instead of crashing.
int CoinWidthIn(const std::shared_ptr<SceneObject>& shop) {
  const auto sprite = shop ? shop->GetTransform()->Find("Frame")->GetComponent<Image>()->GetSprite() : nullptr;
  return sprite ? sprite->Texture()->Width() : 0;
}

/// One start of the application, and its server.
class Client {
 public:
  // The server gets its content at each start, but the game is installed only when no package is
  // there yet. A later Run with another version is thus an old package that meets a newer server.
  Client(int port, const std::string& version, const Files& content) : Game(port) {
    Game.Publish(version, content);
    if (!FolderExists(Application::StreamingAssetsPath())) Game.Install();
  }

  // Ends with the service's Initialize still running. Tests that look at a start which cannot
  // finish yet use this and FinishStart() apart; Start() does both.
  void BeginStart() {
    ASSERT_TRUE(RunToEnd(VersionInfo::Initialize(), kFrame));
    Assets = System.Root()->AddComponent<AssetService>();
    Assets->StartRoutine(Assets->Initialize());
  }
  // The service can be looked up only once its start has got far enough to register it, so this is
  // the sign to wait for.
  void FinishStart() {
    ASSERT_TRUE(RunUntil([] { return Services::GetAssetService() != nullptr; }, kFrame));
  }
  void Start() { BeginStart(), FinishStart(); }

  template <class T>
  std::shared_ptr<T> Load(const std::string& bundle_path, const std::string& asset_name) {
    const auto handle = Assets->LoadAsset<T>(bundle_path, asset_name);
    EXPECT_TRUE(RunUntil([&] { return !Assets->Loading(); }, kFrame));
    return handle->template GetAsset<T>();
  }
  std::shared_ptr<SceneObject> LoadShop() { return Load<SceneObject>("shop.quab", "Shop"); }

  /// The files that the server has been asked for.
  std::vector<std::string> Fetched() const {
    // Keeps the server's order and any repeats, so comparing the list also shows a file that was
    // fetched twice.
    std::vector<std::string> paths;
    for (const ReceivedRequest& request : Game.Server.Requests()) {
      if (request.Method == "GET") paths.push_back(request.Path);
    }
    return paths;
  }
  const std::string& PathOf(const std::string& bundle) const { return Game.Paths.Bundles.at(bundle); }

  // Declared first and so destroyed last: the server outlives the system that talks to it.
  PackedGame Game;
  TestSystem System;
  Handle<AssetService> Assets;
};

class StartUpTest : public Test {
 protected:
  // Each call is one start in a process of its own, with its own static state, while the port and
  // the files on disk carry over to the next. What `work` changes in captured variables does not
  // reach the test.
  void Run(const std::string& version, const Files& content, const std::function<void(Client&)>& work) const {
    InOwnProcess([&] {
      Client client(port_, version, content);
      work(client);
    });
  }
  void Run(const std::function<void(Client&)>& work) const { Run("1.0.0", ShopContent(), work); }

 private:
  int port_ = ReservePort();
};

TEST_F(StartUpTest, EachFileIsFetchedOnceAndAgainOnlyWhenItHasChanged) {
  Run([](Client& client) {
    client.Start();
    EXPECT_EQ(CoinWidthIn(client.LoadShop()), 8);

    // Builds a bundle's path on the server, with its CRC as eight hex digits put in after the
    // slash: a CRC of 0x1A2B turns "/" into "/00001A2B_". Content with another CRC therefore has
    // another path.
    const auto roaming = [](const std::string& name) {
      const std::string crc = Format("/{0:X8}_", RQAssetDatabase::Instance()->GetResBundleCRC(name, {}));
      return "/public/game/fernquill/Roaming/Android/RoamingAsset/" +
             Replace(RQUtil::toEncryptNameWithSubName(name), "/", crc);
    };
    const std::string folder = "/public/game/fernquill/Asset/1.0.0/vivaVived/Android/";
    EXPECT_THAT(
        client.Fetched(),
        UnorderedElementsAre(folder + "AssetDatabase.manifest", folder + RQUtil::toEncryptNameWithSubName("Android"),
                             roaming("shop.quab"), roaming("frame.quab"), roaming("icons.quab")));
    EXPECT_EQ(RQBundleCreateRequestProxy::RQBundleDownloadTimes, 4);
    EXPECT_EQ(KeyValueStore::GetString("Version_Remote"), "1.0.0");
  });

  Run([](Client& client) {
    client.Start();
    EXPECT_EQ(CoinWidthIn(client.LoadShop()), 8);
    EXPECT_THAT(client.Fetched(), IsEmpty());
  });

  // Only the coin changed, so beside the new database and manifest just icons.quab is fetched; the
  // shop and the frame still come from the cache.
  Run("1.0.1", With(ShopContent(), {{"bundles/icons.quab/Coin.shapes", Picture(16)}}), [](Client& client) {
    client.Start();
    EXPECT_EQ(CoinWidthIn(client.LoadShop()), 16);
    EXPECT_THAT(client.Fetched(),
                ElementsAre(client.Game.Paths.Database, client.Game.Paths.Manifest, client.PathOf("icons.quab")));
    EXPECT_EQ(RQAssetDatabase::Instance()->ResourceVersion, 1'000'100);
  });
}

TEST_F(StartUpTest, VersionsThatShareACodeDoNotShareAManifest) {
  Run("1.0.15_7", ShopContent(), [](Client& client) { client.Start(); });

  // frame.quab now depends on gems.quab instead of icons.quab. The manifest of 1.0.15_7 does not
  // know this, so with that one the width of 32 would not come.
  const Files moved = With(ShopContent(), {{"bundles/frame.quab/Frame.template.json", ImageOf("@gems.quab/Gem")},
                                           {"bundles/gems.quab/Gem.shapes", Picture(32)}});
  Run("1.0.15_8", moved, [](Client& client) {
    client.Start();
    EXPECT_EQ(CoinWidthIn(client.LoadShop()), 32);
  });
}

TEST_F(StartUpTest, WaitsForAGatewaysAnswerAndSaysSoEveryTenthFrame) {
  Run([](Client& client) {
    Reply answer = client.Game.SoundReply("/api_xgateway");
    answer.Held = true;
    client.Game.Server.Serve("/api_xgateway", answer);
    // Without this file the start logs the error awaited below, and shipped.quab has to be fetched
    // like the rest, as the last check shows.
    DeleteFile(Application::StreamingAssetsPath() + "/Roaming/bundle/bundle.cfg");
    LogCapture log;
    client.BeginStart();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("[BaseLoader] InitPkgBundleCfg Error:"); }, kFrame));

    // Twenty-five frames hold two full tens, hence two messages.
    RunFrames(25, kFrame);
    EXPECT_EQ(log.Count("Wait For Build.VersionRemote init"), 2);
    EXPECT_THAT(client.Fetched(), IsEmpty());

    client.Game.Server.Release();
    client.FinishStart();
    EXPECT_TRUE(client.LoadShop());
    EXPECT_THAT(client.Fetched(), Contains(client.PathOf("shipped.quab"))) << "nothing counts as shipped";
  });
}

TEST_F(StartUpTest, TheShaderServiceRegistersOnlyOnceItsShaderHasCome) {
  const std::string shader = "vec4 Fragment() { return v_color; }";
  const Files content = {{"bundles/shaders.quab/RQMobileBlur.glsl", shader},
                         {"bundles/shaders.quab/Additive Mask.glsl", shader}};
  Run("1.0.0", content, [](Client& client) {
    const std::string path = client.PathOf("shaders.quab");
    // The first request fails and the next gets the file, so the shaders can only come by a second
    // try.
    client.Game.Server.ServeInTurn(path, {{.Status = 404}, client.Game.SoundReply(path)});
    client.Start();

    const auto shaders = client.System.Root()->AddComponent<ShaderManager>();
    shaders->StartRoutine(shaders->Initialize());
    const auto blur = client.Assets->GetLoadedAsset("shaders.quab", "RQMobileBlur");
    const auto mask = client.Assets->GetLoadedAsset("shaders.quab", "Additive Mask");
    // Stops at whichever comes first. Were the service registered before its shader had come, the
    // wait would end there and the check of blur's asset would fail.
    ASSERT_TRUE(RunUntil([&] { return blur->IsLoaded() || Services::GetService<ShaderManager>(); }, kFrame));

    EXPECT_TRUE(blur->GetAsset<Shader>());
    EXPECT_TRUE(mask->IsLoaded());
    EXPECT_EQ(Services::GetService<ShaderManager>(), shaders.Get());
    EXPECT_EQ(blur->RefCount, 1);
    // Two seconds are 512 frames of kFrame, so the second try is not made at once.
    EXPECT_GE(Time::Now(), 2.0);
  });
}

// Faults.

enum class Target { Bundle, Manifest, Database };
// NameOf() indexes its list of names by these values, so both must keep the same order. The last
// two spoil a file in the cache; the others concern the download.
enum class Fault { CutBody, ShortBody, WrongBytes, LoginPage, Empty304, NotFound, FullDisk, DamagedFile, StubFile };

void LimitFileSize(rlim_t bytes) {
  // By default a write beyond the limit raises SIGXFSZ and ends the process. With the signal
  // ignored the write fails with an error instead, much as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit moves, and not above the hard one, so a later call with RLIM_INFINITY can
  // lift it again.
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The length stays the same, so size alone cannot give the damage away. A file of 85 bytes or
// fewer comes back as it was.
std::string Damaged(std::string file) {
  // Every byte behind a bundle's header, and all of a database but its first lines.
  for (size_t index = 85; index < file.size(); ++index) file[index] ^= 0x15;
  return file;
}

class FaultTest : public StartUpTest, public WithParamInterface<std::tuple<Target, Fault>> {
 protected:
  static Target target() { return std::get<Target>(GetParam()); }
  static Fault fault() { return std::get<Fault>(GetParam()); }

  static std::string PathIn(const Client& client) {
    if (target() == Target::Bundle) return client.PathOf("icons.quab");
    return target() == Target::Manifest ? client.Game.Paths.Manifest : client.Game.Paths.Database;
  }

  /// The target's file in the cache; empty when there is none.
  static std::string Stored() {
    const char* const bundle = target() == Target::Bundle ? "icons.quab" : "Android";
    const std::string ending = target() == Target::Database ? ".manifest" : RQUtil::toEncryptHoneName(bundle);
    CreateFolder(RQBundleCreateRequestProxy::CacheFolder());
    for (const std::string& file : ListFiles(RQBundleCreateRequestProxy::CacheFolder(), Depth::AllLevels)) {
      EXPECT_THAT(file, Not(EndsWith(".partial")));
      if (file.ends_with(ending)) return file;
    }
    return "";
  }

  static Reply Spoiled(Reply sound) {
    const std::string body = sound.Body.Text();
    switch (fault()) {
      case Fault::CutBody:
        // A body of 200 bytes is cut after 100, whereas ShortBody is a reply whose whole body is
        // at most 40 bytes.
        return {.Body = body, .CutAfter = body.size() / 2};
      case Fault::ShortBody:
        return {.Body = body.substr(0, 40)};
      case Fault::WrongBytes:
        return {.Body = Damaged(body)};
      case Fault::LoginPage:
        return Reply::LoginPage();
      case Fault::Empty304:
        return {.Status = 304};
      case Fault::NotFound:
        return {.Status = 404};
      default:
        // At the first request only: a later one may overlap with the test making room again.
        static std::once_flag once;
        // The server answers from within the client's process, so a limit set here also stops the
        // client's writes: no file can grow beyond 16 bytes.
        std::call_once(once, LimitFileSize, 16);
        return sound;
    }
  }

  // `paths` must match in order and number, and the cached file must in the end equal the
  // server's, byte for byte.
  static void StartAndLoadAsking(Client& client, const std::vector<std::string>& paths) {
    client.Start();
    EXPECT_EQ(CoinWidthIn(client.LoadShop()), 8);
    EXPECT_EQ(client.Fetched(), paths);
    EXPECT_EQ(ReadFileText(Stored()), client.Game.SoundReply(PathIn(client)).Body.Text());
  }
};

using DownloadFaultTest = FaultTest;

TEST_P(DownloadFaultTest, NothingBadIsKeptAndTheLoadSucceedsOnceAllIsWell) {
  // Only a database must be on the disk to be of use.
  const bool works_from_memory = fault() == Fault::FullDisk && target() != Target::Database;

  Run([&](Client& client) {
    const std::string path = PathIn(client);
    const Reply sound = client.Game.SoundReply(path);
    // Answers each request for this path until the sound reply is served again below, so retries
    // meet the fault too.
    client.Game.Server.Serve(path, [sound](const ReceivedRequest&) { return Spoiled(sound); });

    // A bad bundle lets the service start but fails the load of the shop. On a full disk, a bundle
    // or manifest is still used from memory.
    if (target() == Target::Bundle || works_from_memory) {
      client.Start();
      EXPECT_EQ(client.LoadShop() != nullptr, works_from_memory);
    } else {
      // A bad database or manifest keeps the service from starting. More than three requests show
      // that it goes on trying; the frames are eight times as long, 1/32 instead of 1/256, to get
      // through the waits in fewer of them.
      client.BeginStart();
      ASSERT_TRUE(RunUntil([&] { return client.Game.Server.Requests(path).size() > 3; }, kFrame * 8));
      EXPECT_FALSE(Services::GetAssetService());
    }
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(FileExists(RQAssetDatabase::RemoteFlagPath()), target() != Target::Database);

    client.Game.Server.Serve(path, sound);
    LimitFileSize(RLIM_INFINITY);
    client.FinishStart();
    EXPECT_EQ(CoinWidthIn(client.LoadShop()), 8);
  });

  Run([&](Client& client) {
    client.Start();
    EXPECT_EQ(CoinWidthIn(client.LoadShop()), 8);
    // What ran from memory did not reach the cache, so the next start fetches it once. In the
    // other cases the file stored after the recovery is used.
    EXPECT_EQ(client.Game.Server.Requests(PathIn(client)).size(), works_from_memory ? 1u : 0u);
  });
}

using CacheFaultTest = FaultTest;

TEST_P(CacheFaultTest, ABadFileIsReplacedByOneDownload) {
  Run([](Client& client) {
    client.Start();
    client.LoadShop();
    const std::string file = ReadFileText(Stored());
    ReplaceFile(Stored(), fault() == Fault::StubFile ? file.substr(0, 7) : Damaged(file));
  });
  Run([](Client& client) {
    std::vector paths = {PathIn(client)};
    // Replacing the database brings a fetch of the manifest after it, though that file was not
    // touched.
    if (target() == Target::Database) paths.push_back(client.Game.Paths.Manifest);
    StartAndLoadAsking(client, paths);
  });
  Run([](Client& client) { StartAndLoadAsking(client, {}); });
}

// Joins both names, so Manifest with Empty304 becomes "ManifestEmpty304". GoogleTest needs names
// that are unique and made of letters, digits and underscores.
std::string NameOf(const TestParamInfo<FaultTest::ParamType>& info) {
  constexpr const char* kTargets[] = {"Bundle", "Manifest", "Database"};
  constexpr const char* kFaults[] = {"CutBody",  "ShortBody", "WrongBytes",  "LoginPage", "Empty304",
                                     "NotFound", "FullDisk",  "DamagedFile", "StubFile"};
  return std::string(kTargets[int(std::get<Target>(info.param))]) + kFaults[int(std::get<Fault>(info.param))];
}

const auto kTargets = Values(Target::Bundle, Target::Manifest, Target::Database);

INSTANTIATE_TEST_SUITE_P(All, DownloadFaultTest,
                         Combine(kTargets, Values(Fault::CutBody, Fault::ShortBody, Fault::WrongBytes, Fault::LoginPage,
                                                  Fault::Empty304, Fault::NotFound, Fault::FullDisk)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(All, CacheFaultTest, Combine(kTargets, Values(Fault::DamagedFile, Fault::StubFile)), NameOf);

// Micro-package mode off.

/// Leaves the files that an update to that version would, and starts.
void StartUpdatedTo(Client& client, const std::string& version, const Files& content) {
  // Publishing writes the output that is copied from below; the installed package stays at its own
  // version.
  client.Game.Publish(version, content);
  const auto bundles = client.Game.Output() / "package/vivaVived";
  // Without an overwrite option the copy throws when a file is already there, so this works once
  // per external folder.
  std::filesystem::copy(bundles, ResBundleManager::EXTERNAL_FOLDER(), std::filesystem::copy_options::recursive);
  CopyFile(bundles / "Android/AssetDatabase.manifest", GameEnvironment::AssetConfigPath());
  ReplaceFile(VersionInfo::DownloadedResourcePath(), "ResourceVersionName = " + version + "\nBaseVersionName = 1.0.0");
  Build::MicroPackageMode = false;
  client.Start();
}

TEST_F(StartUpTest, WithTheModeOffEachBundleComesFromWhereItsCurrentFileIs) {
  Run([](Client& client) {
    StartUpdatedTo(client, "1.0.1",
                   With(ShopContent(), {{"bundles/frame.quab/Frame.template.json", ImageOf("@gems.quab/Gem")},
                                        {"bundles/gems.quab/Gem.shapes", Picture(32)},
                                        {"bundles/texts.quab/Hello.txt", "changed"}}));
    EXPECT_EQ(RQAssetDatabase::Instance()->ResourceVersion, 1'000'100);
    // shop.quab did not change, so its file in the package is still current; frame.quab did, so
    // the new one in the external folder is used.
    EXPECT_THAT(ResBundleManager::GetResBundleUrl("shop.quab"), StartsWith(Application::StreamingAssetsPath()));
    EXPECT_THAT(ResBundleManager::GetResBundleUrl("frame.quab"), StartsWith(ResBundleManager::EXTERNAL_FOLDER()));
    EXPECT_THAT(ResBundleManager::GetResBundleDependencies("frame.quab"), Optional(ElementsAre("gems.quab")));
    EXPECT_EQ(CoinWidthIn(client.LoadShop()), 32) << "an unchanged bundle gets what its changed dependency needs";

    std::set<std::string> missing;
    ResBundleManager::NotifyMissingBundle += [&](const std::string& name) { missing.insert(name); };
    // With the updated file gone, the packaged one is used: the text is "hello" and not "changed",
    // and the bundle is reported under the name from toEncryptNameWithSubName().
    DeleteFile(ResBundleManager::GetResBundleExternalUrl("texts.quab"));
    EXPECT_EQ(client.Load<TextData>("texts.quab", "Hello")->Text(), "hello");
    EXPECT_THAT(missing, ElementsAre(RQUtil::toEncryptNameWithSubName("texts.quab")));

    EXPECT_THAT(client.Fetched(), IsEmpty());
    EXPECT_FALSE(KeyValueStore::HasKey("Version_Remote"));
  });
}

TEST_F(StartUpTest, AClientThatRejectsItsUpdateNoLongerClaimsThatVersion) {
  Run([](Client& client) {
    // The packaged text and version come back: 1.10.0 is not accepted over the base 1.0.0, while
    // 1.0.1 was in the test above.
    StartUpdatedTo(client, "1.10.0", With(ShopContent(), {{"bundles/texts.quab/Hello.txt", "another base"}}));
    EXPECT_EQ(client.Load<TextData>("texts.quab", "Hello")->Text(), "hello");
    EXPECT_EQ(Build::resourceVersionName(), "1.0.0");
  });
}

TEST_F(StartUpTest, APackageWithoutItsDatabaseOrItsManifestStartsAndSaysSo) {
  // Without the database the coin is still found, 8 wide, because the manifest gives the
  // dependencies. Without the manifest the shop itself must load, and the coin is left unchecked.
  const struct {
    std::string File;
    std::vector<std::string> Lines;
    std::optional<int> CoinWidth;  ///< None where the bundles' dependencies are unknown.
  } cases[] = {
      {"AssetDatabase.manifest",
       {"[ResBundleManager] InitAssetDatabase Error:", "GetLoadedResBundleInternal Error bundleCrc is 0"},
       8},
      {RQUtil::toEncryptNameWithSubName("Android"), {"[ResBundleManager] LoadManifestExternal error bundlePath:"}, {}},
  };
  for (const auto& [file, lines, coin_width] : cases) {
    Run([&](Client& client) {
      DeleteFile(Application::StreamingAssetsPath() + "/vivaVived/Android/" + file);
      Build::MicroPackageMode = false;
      const LogCapture log;
      client.Start();
      for (const std::string& line : lines) EXPECT_TRUE(log.Contains(line)) << file;
      const auto shop = client.LoadShop();
      EXPECT_TRUE(shop) << file;
      if (coin_width) EXPECT_EQ(CoinWidthIn(shop), *coin_width);
      EXPECT_THAT(client.Fetched(), IsEmpty());
    });
  }
}

TEST_F(StartUpTest, APackagedManifestWithAnotherCrcIsLoadedAllTheSame) {
  Run([](Client& client) {
    const std::string manifest = "/vivaVived/Android/" + RQUtil::toEncryptNameWithSubName("Android");
    // The extra bundle gives the manifest other content. Only that file is copied into the
    // package, whose database still goes with the old one.
    client.Game.Publish("1.0.1", With(ShopContent(), {{"bundles/more.quab/More.txt", ""}}));
    CopyFile(client.Game.Output().string() + "/package" + manifest, Application::StreamingAssetsPath() + manifest);
    Build::MicroPackageMode = false;
    client.Start();

    ASSERT_TRUE(ResBundleManager::ResBundleManifestObject);
    EXPECT_TRUE(ResBundleManager::GetLoadedResBundle("Android")) << "it came through the table";
  });
}

}  // namespace
}  // namespace RQFrame
