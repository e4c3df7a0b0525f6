/*
 * Runs the version check against a loopback server and sorts its end into one of three: the game
 * starts with a good result, the game starts with a failed one, or the update stage opens. A check
 * takes the root configuration from the gateway, which names a description file, then reads that
 * file and compares it with the installed version 1.0.0. The fixture serves both through Offer,
 * and Check or CheckAfresh runs a check to its end. Checks within a test share the cache folder
 * and the statics of VersionConfigModel, so results depend on what ran before.
 */
#include <nlohmann/json.hpp>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/time/WallClock.h"
#include "environment/EvnServer.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "net/http/HttpRequestCryptoService.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestUI.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/splash/SplashBehaviour.h"
#include "update/VersionUpdateModel.h"
#include "update/check/UpdateType.h"
#include "update/check/VersionConfigController.h"
#include "update/check/VersionConfigModel.h"
#include "update/screens/VersionUpdateStage.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr char kGateway[] = "/api_xconfig";
constexpr char kName[] = "version_1700000000.json";
const std::string kFolder = "/public/game/config/";

constexpr char kCurrent[] = R"({"versionName": "1.0.0", "versionCode": 1000000})";
constexpr char kNewer[] = R"({"versionName": "1.0.2", "versionCode": 1000200, "assemblyVersion": "7",
  "patchFullAssets": {"downloadUrl": "full.zip", "size": 900, "crc": -2},
  "patchVersions": {"1.0.0": {"downloadUrl": "inc.zip", "size": 40, "crc": 4000000000}}})";

std::string Naming(const std::string& name) { return Json{{"GD_AndroidVersion", name}}.dump(); }

/// `kNewer` with these members replaced or, where they are null, taken out.
std::string NewerBut(const std::string& changes) {
  Json description = Json::parse(kNewer);
  // A merge patch deletes a member whose value is null and merges objects member by member. So a
  // change to the size in patchFullAssets keeps that package's downloadUrl and crc.
  description.merge_patch(Json::parse(changes));
  return description.dump();
}

class VersionCheck : public testing::Test {
 protected:
  // Passed and Failed both start the game and differ only in the flag that the log reports.
  // UpdateStage means that the game has not started.
  enum class End { Passed, Failed, UpdateStage };

  VersionCheck() {
    WriteFiles(ScratchFolder() / "package", {{"version.cfg", "PackageVersionName = 1.0.0\nAssemblyVersionName = 7"},
                                             {"resource.cfg", "ResourceVersionName = 1.0.0\nBaseVersionName = 1.0.0"}});
    EXPECT_TRUE(RunToEnd(VersionInfo::Initialize()));
    Build::MicroPackageMode = false;
    const auto servers = EvnServer::Instance();
    servers->HttpGateUrl = servers->WebsocketGateUrl = servers->ResourceGateUrl = server.Url();
    Offer(kCurrent);
  }

  void Offer(const std::string& description, const std::string& name = kName) {
    server.Serve(kGateway, {.Body = Naming(name)});
    server.Serve(kFolder + name, {.Body = description});
  }

  void Begin() {
    ui->InitializedExternal = false;
    log.Clear();
    server.ForgetRequests();
    New<VersionConfigController>()->StartCheck();
  }

  End Check() {
    // The check does not decide while the splash stands, so without this the wait below would run
    // out.
    Splash::SplashBehaviour::Dispose();
    Begin();
    EXPECT_TRUE(RunUntil([&] { return ui->InitializedExternal || ui.Stage().As<VersionUpdateStage>(); }));
    if (!ui->InitializedExternal) {
      ui.Settle();
      ui.SystemStack().RemoveAllDialog();
      // The stage has to be left, or the next Check in the same test would find it still open and
      // end at once.
      ui.ShowStage("Test");
      EXPECT_FALSE(ui->InitializedExternal);
      return End::UpdateStage;
    }
    EXPECT_EQ(log.Count("FinishVersionUpdate InitializedExternal=true"), 1);
    return log.Contains("flag=True") ? End::Passed : End::Failed;
  }

  /// As on a new installation.
  End CheckAfresh() {
    DeleteFolder(GameEnvironment::StoragePath() + "cfg");
    // This static outlives the controllers and the deleted files, so it has to be reset as well
    // for the check to start without a past.
    VersionConfigModel::RootConfigHashCode = 0;
    return Check();
  }

  TestUI ui;
  LoopbackServer server;
  LogCapture log;
};

TEST_F(VersionCheck, InMicroPackageModeOnlyWaitsForTheStartUp) {
  Build::MicroPackageMode = true;
  ui->Initialized = false;
  Begin();
  RunFrames(3);
  EXPECT_FALSE(ui->InitializedExternal);
  ui->Initialized = true;
  RunFrames();
  EXPECT_TRUE(ui->InitializedExternal);
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(VersionCheck, FetchesAtOnceButDecidesOnlyOnAQuietScreen) {
  const auto consent = DialogUtils::ShowConfirmDialog("Agree?", true, nullptr, true, false);
  Begin();
  ASSERT_TRUE(RunUntil([] { return VersionUpdateModel::Instance()->version != nullptr; }));
  Splash::SplashBehaviour::Dispose();
  RunFrames(5);
  EXPECT_FALSE(ui->InitializedExternal);
  consent->Dispose();
  EXPECT_TRUE(RunUntil([&] { return ui->InitializedExternal; }));
  EXPECT_TRUE(log.Contains("configListUrl:" + server.Url(kGateway)));

  // The expected fields go through the same service to a path of their own, and the two raw bodies
  // are compared. The test needs no knowledge of the encoding, but relies on equal fields giving
  // equal bodies.
  CustomParams expected;
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"version", "1.0.0"}, {"sid", "1"}, {"uid", "0"}, {"lid", "0"}, {"saToken", ""}, {"service", "1"}}) {
    expected.AddField(key, value);
  }
  HttpRequestCryptoService::HttpPostRequest(server.Url("/expected"), expected, nullptr, 0);
  ASSERT_TRUE(RunUntil([&] { return !server.Requests("/expected").empty(); }));
  EXPECT_EQ(server.Requests(kGateway).at(0).Body, server.Requests("/expected").at(0).Body);
}

TEST_F(VersionCheck, WaitsForTheSplash) {
  Begin();
  ASSERT_TRUE(RunUntil([] { return VersionUpdateModel::Instance()->version != nullptr; }));
  RunFrames(5);
  EXPECT_FALSE(ui->InitializedExternal);
  Splash::SplashBehaviour::Dispose();
  RunFrames();
  EXPECT_TRUE(ui->InitializedExternal);
}

TEST_F(VersionCheck, KeepsTheRootConfigurationFiveMinutesAndADescriptionForGood) {
  ASSERT_EQ(Check(), End::Passed);
  const std::string folder = GameEnvironment::StoragePath() + "cfg/";
  const std::string root = Concat(folder, RQUtil::toHashCode("RootConfig_" + server.Url()), ".tone");
  // The part of the name before the ten digits is encoded, the digits stay readable, and .json
  // becomes .tone. The root's file name depends on the server's address instead.
  const std::string description = Concat(folder, "list/", RQUtil::toRQCode("version_"), "1700000000.tone");
  EXPECT_EQ(FileUtils::ReadAllText(root), Naming(kName));
  EXPECT_EQ(FileUtils::ReadAllText(description), kCurrent);
  EXPECT_NE(ReadFileText(description), kCurrent) << "scrambled";

  const DateTime written = LastWriteTime(root);
  // The age counts in both directions, so a file from the future expires too. At 4 and -4 minutes
  // nothing is requested; at 6 and -6 the single request is for the root, since the description
  // does not expire.
  for (const auto& [minutes, requests] : {std::pair{4, 0}, {6, 1}, {-4, 0}, {-6, 1}}) {
    WallClock::Set(written + TimeSpan::FromMinutes(minutes));
    EXPECT_EQ(Check(), End::Passed);
    EXPECT_EQ(server.Requests().size(), requests) << minutes;
  }
  EXPECT_EQ(LastWriteTime(root), written) << "the same text is written once";

  // A name without the ten digits is cached as it is. The other one has a single character before
  // them, three bytes in UTF-8, and only that character is encoded.
  for (const auto& [name, cached] : {std::pair<std::string, std::string>{"short.json", "short.json"},
                                     {"骰1700000000.json", Concat(RQUtil::toRQCode("骰"), "1700000000.tone")}}) {
    WriteFiles(ScratchFolder() / "remote", {{name, kCurrent}});
    bool has_arrived = false;
    VersionConfigController::LoadConfigFromCacheOrHttp(
        folder, (ScratchFolder() / "remote/").string(), "key", name, [&](const Json&) { has_arrived = true; },
        [] { FAIL(); });
    ASSERT_TRUE(RunUntil([&] { return has_arrived; }));
    EXPECT_EQ(FileUtils::ReadAllText(folder + cached), kCurrent);
  }
}

TEST_F(VersionCheck, FetchesAgainWhatACutCacheFileHeld) {
  ASSERT_EQ(Check(), End::Passed);
  const std::vector<std::string> caches = ListFiles(VersionConfigModel::configPath, Depth::AllLevels);
  ASSERT_EQ(caches.size(), 2);
  for (const std::string& path : caches) {
    for (const size_t kept : {0, 1, 20}) {
      const std::string whole = ReadFileText(path);
      ReplaceFile(path, whole.substr(0, kept));
      // Cutting a file and fetching it again change file times. With the clock at the root's write
      // time the root counts as new, so the one request below is for the cut file alone, be it the
      // root or the description.
      WallClock::Set(LastWriteTime(VersionConfigModel::rootConfigPath));
      EXPECT_EQ(Check(), End::Passed);
      EXPECT_EQ(server.Requests().size(), 1);
      // The root file must be written again although its text equals that of the previous check,
      // which otherwise spares the write.
      EXPECT_EQ(ReadFileText(path), whole);
    }
  }
}

TEST_F(VersionCheck, ABadRootConfigurationStartsTheGameWithoutAnotherRequest) {
  // The replies fail on the way, hold no JSON object, lack a usable string under the Android key,
  // or name no acceptable file: nothing before the extension, an extension in capitals, or a path
  // that climbs.
  const Reply replies[] = {
      {.Status = 500},
      {.Dropped = true},
      Reply::LoginPage(),
      {.Body = ""},
      {.Body = "null"},
      {.Body = "[1, 2]"},
      {.Body = R"({"GD_AndroidVersion": "cut)"},
      {.Body = R"({"GD_IosVersion": "a.json"})"},
      {.Body = R"({"GD_AndroidVersion": null})"},
      {.Body = R"({"GD_AndroidVersion": 1234567})"},
      {.Body = Naming(".json")},
      {.Body = Naming("version.JSON")},
      {.Body = Naming("../../../a.json")},
      {.Body = Naming("version/../../../.json")},
  };
  for (const Reply& reply : replies) {
    SCOPED_TRACE(reply.Body.Text());
    server.Serve(kGateway, reply);
    EXPECT_EQ(CheckAfresh(), End::Failed);
    // Equal totals mean that each request went to the gateway, so no description was asked for
    // under a bad name.
    EXPECT_EQ(server.Requests().size(), server.Requests(kGateway).size());
    EXPECT_EQ(Check(), End::Failed) << "and so does its cached copy";
  }

  // One of the three addresses is taken away. The other two still lead to the server, yet no
  // request is made.
  EvnServer::Instance()->WebsocketGateUrl.reset();
  EXPECT_EQ(CheckAfresh(), End::Failed);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(VersionCheck, ADescriptionThatDoesNotArriveIsNotCached) {
  for (const Reply& reply : {Reply{.Status = 404}, Reply::LoginPage(), Reply{.Body = ""}, Reply{.Body = "[]"},
                             Reply{.Body = R"({"versionName": )"}}) {
    server.Serve(kFolder + kName, reply);
    EXPECT_EQ(Check(), End::Failed) << reply.Body.Text();
    EXPECT_THAT(ListFiles(VersionConfigModel::jsonConfigPath), testing::IsEmpty());
  }
}

TEST_F(VersionCheck, Decides) {
  // Each row alters kNewer, which offers 1000200 over 1000000 with the installed assembly version
  // 7. A patch for 1.0.0 gives the incremental mode, none for 1.0.0 the full one. Another assembly
  // version leads to the store if there is an address, and otherwise the check passes. A missing
  // name or an equal code also passes, while wrong types fail, as does a size of 2147483648, one
  // more than a signed 32-bit integer holds.
  const struct {
    std::string Changes;
    End Ends;
    int32_t Type = UpdateType::None;
  } cases[] = {
      {"{}", End::UpdateStage, UpdateType::IncMode},
      {R"({"patchVersions": null})", End::UpdateStage, UpdateType::FullMode},
      {R"({"patchVersions": {"1.0.0": null, "1.0.1": {}}})", End::UpdateStage, UpdateType::FullMode},
      {R"({"assemblyVersion": "8", "updateUrl": "https://store.example"})", End::UpdateStage, UpdateType::StoreMode},
      {R"({"assemblyVersion": "8", "updateUrl": ""})", End::Passed},
      {R"({"assemblyVersion": "8"})", End::Passed},
      {R"({"versionName": null})", End::Passed},
      {R"({"versionCode": 1000000})", End::Passed},
      {R"({"versionCode": null})", End::Failed},
      {R"({"versionCode": "1000200"})", End::Failed},
      {R"({"assemblyVersion": 7})", End::Failed},
      {R"({"patchFullAssets": null})", End::Failed},
      {R"({"patchFullAssets": {"size": 2147483648}})", End::Failed},
      {R"({"patchFullAssets": {"crc": 1.5}})", End::Failed},
      {R"({"patchVersions": {"1.0.0": {"downloadUrl": null}}})", End::Failed},
  };
  for (const auto& [changes, end, type] : cases) {
    SCOPED_TRACE(changes);
    // The type is static, so without this an earlier row's value could pass for this row's.
    VersionConfigModel::UpdateType = UpdateType::None;
    Offer(NewerBut(changes));
    EXPECT_EQ(CheckAfresh(), end);
    EXPECT_EQ(VersionConfigModel::UpdateType, type);
    if (type == UpdateType::FullMode) EXPECT_FALSE(VersionUpdateModel::Instance()->incConfig);
  }
}

TEST_F(VersionCheck, DescribesBothPackages) {
  Offer(kNewer);
  ASSERT_EQ(Check(), End::UpdateStage);
  const auto model = VersionUpdateModel::Instance();
  const std::string remote = server.Url("/public/game/fernquill/version/");
  const std::string local = GameEnvironment::StoragePath() + "ResUpdateCache/";
  const auto facts = [](const PackageConfig& package) {
    return std::tuple(package.BaseGameVersion, package.Url, package.Crc, package.Size, package.DownloadPath);
  };
  // The crc may be written signed or unsigned: -2 wraps to 0xFFFFFFFE, and 4000000000 stays as it
  // is although it exceeds a signed 32-bit integer. The local names do not follow the remote ones.
  EXPECT_EQ(facts(*model->fullConfig),
            std::tuple(1'000'000, remote + "full.zip", 0xFFFFFFFEu, 900, local + "full_resource.zip"));
  EXPECT_EQ(facts(*model->incConfig),
            std::tuple(1'000'000, remote + "inc.zip", 4'000'000'000u, 40, local + "inc_resource.zip"));
  EXPECT_EQ(model->fullConfig->MaxVersion, 1'000'200);
  EXPECT_EQ(model->incConfig->VersionFrom, 1'000'000);
}

}  // namespace
}  // namespace RQFrame
