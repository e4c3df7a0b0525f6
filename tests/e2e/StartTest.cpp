/*
 * Starts the packed sample game as a client against loopback servers and judges it by its logs,
 * screenshots and the requests that arrive. The tests cover a first and a repeated start, the
 * choice between two gateways, hotfix modules that must not be entered, and command lines that
 * must fail with a reason. Content and configuration are changed before `Pack`, which turns them
 * into a release, while a test that tampers with served files does so afterwards. A `SampleGame`
 * keeps its storage between runs, so a second `Play` is a warm start.
 */
#include <gmock/gmock.h>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "client/hotfix/HotUpdateAotList.h"
#include "foundation/files/RQUtil.h"
#include "platform/modules/SignedImage.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/game/SampleGame.h"
#include "support/media/Pixels.h"
#include "support/media/VirtualDesktop.h"
#include "support/network/LoopbackServer.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;

constexpr char kEntered[] = "[HotfixMain] Startup";
constexpr char kConsentEffects[] = "[PrivateLoginDialogController] OnPrivacyPolicyConfirm";
constexpr char kGateway[] = "/api_xgateway";
const Color kTeal = Color32{0x2b, 0xb3, 0xa0, 255}.ToColor();
const Color kAmber = Color32{0xf2, 0xb4, 0x41, 255}.ToColor();

// Goes by the suffix alone, so the manifest counts as a bundle too.
int BundleRequests(const LoopbackServer& server) {
  return static_cast<int>(
      std::ranges::count_if(server.Requests(), [](const auto& request) { return request.Path.ends_with(".hone"); }));
}

TEST(Start, ColdThenWarm) {
  SampleGame game;
  game.Pack(game.Serve(), "1.0.3");

  const ClientRun cold = game.Play(game.BootScript());
  ASSERT_TRUE(cold.IsClean());
  EXPECT_TRUE(
      HasInOrder(cold.Output, {"won the race, with resources 1.0.3", "The services are up",
                               "Stage RQFrame.StartupStage", "Pop-up PrivateProcyDialog", "Stage Sample.HomeStage"}));
  EXPECT_THAT(cold.Output, HasSubstr("The splash has closed"));
  EXPECT_TRUE(HasInOrder(
      cold.Log, {"[RQApplication] Start Screen=(width:1334,height:750)", "[SystemManager] Initialize Service",
                 "[BaseLoader] InitializeAssetService LoadManifestExternal Complete", "[SystemManager] ShaderManager",
                 "[SystemManager] InitRawResolution: 1334x750", "[SystemManager] Initialize stageRunner",
                 "[ClientGameSystem] Initialize Build:Release", "[ClientGameSystem] initGameContext start",
                 "[SystemManager] StartGame Caching ready Initialized=true wait:.0", "[StartupBehaviour] Start",
                 "[PrivateLoginDialogController] showPanel", "FinishVersionUpdate InitializedExternal=true",
                 "热更代码-DLL运行", kEntered, "[Stage]Home is shown", "[RQApplication] OnApplicationQuit"}));
  // A list of its own, because the place of the consent among the lines above is left open; it
  // just has to precede the Home scene.
  EXPECT_TRUE(HasInOrder(cold.Log, {kConsentEffects, "sceneName:Home"}));
  EXPECT_EQ(CountOf(cold.Log, "加载AOT Dll成功："), 7);
  EXPECT_EQ(CountOf(cold.Log, kEntered), 1);
  // The area has 300 x 68 = 20'400 pixels, so well over half must be teal; text and rounded
  // corners may take the rest.
  EXPECT_GT(CountPixels(game.Shot("2-consent"), {517, 193, 300, 68}, kTeal), 12'000) << "the accept button";
  EXPECT_GT(CountPixels(game.Shot("3-home"), {517, 44, 300, 70}, kAmber), 15'000) << "the game's main button";

  DeleteFolder(game.Output() / "server" / "public");  // any download would now be an error
  // The same storage is used again. The gateway's answer lies outside `public` and is still
  // served, so the client gets as far as it would online but can download nothing.
  const ClientRun warm = game.Play(game.BootScript());
  EXPECT_TRUE(warm.IsClean());
  EXPECT_THAT(warm.Output, Not(HasSubstr("Pop-up")));
  // The consent is remembered: no dialog pops up, yet what follows from it must still happen once
  // in every start.
  EXPECT_EQ(CountOf(warm.Log, kConsentEffects), 1);
  EXPECT_EQ(CountOf(warm.Log, kEntered), 1);
}

TEST(Start, WithFullUpdatesACurrentPackageNeedsNoBundleFromTheServer) {
  SampleGame game;
  game.Pack(game.Serve());
  // Takes away the game's packages and bundles but leaves `public/game/config`, from which the
  // client learns that its version is current.
  DeleteFolder(game.Output() / "server/public/game/fernquill");
  const ClientRun run = game.Play(game.BootScript(), {"--full-update"});
  EXPECT_TRUE(run.IsClean());
  EXPECT_TRUE(HasInOrder(run.Log, {kConsentEffects, "StartVersionUpdate updateType:0", kEntered}));
}

TEST(Start, InAWindowAndInChineseUntilTheGameQuits) {
  // Declared before the game, so that it is destroyed after it and outlasts the window.
  const VirtualDesktop desktop(800, 600);
  SampleGame game;
  game.InWindow = true;
  game.Locale = "zh_CN.UTF-8";
  game.Pack(game.Serve());

  // There is no `quit` step: tapping the game's own button has to end the process, which the
  // `ForceExit:0` line confirms.
  const ClientRun run = game.Play(R"(accept btnConfirm consent
                                     tap Home/Privacy
                                     wait PrivateCPRADialog
                                     shot choices
                                     tap btnCancel
                                     gone PrivateCPRADialog
                                     shot home
                                     tap Home/Quit)",
                                  {"--screen", "667x375"});
  EXPECT_TRUE(run.IsClean());
  EXPECT_THAT(run.Output, HasSubstr("Starting in a window"));
  EXPECT_TRUE(HasInOrder(run.Log, {"系统语言:zh", "[PrivateCPRADialog] onLoaded", "[RQApplication] ForceExit:0"}));
}

/// Two gateways, each with a resource server of its own.
class Race : public testing::Test {
 protected:
  Race() {
    // Must come before `Pack`, which puts the configuration into the release. `Format` turns
    // doubled braces into single ones and fills both `{0}` with the same address, so gateway and
    // resources share a server.
    game_.Configure("Servers",
                    Format(R"({{"GA_HttpGateUrl": "{0}", "GA_ResourceGateUrl": "{0}"}})", alternative_.Url()));
    game_.Pack(main_.Url());
    main_.ServeFolder(game_.Output() / "server");
    alternative_.ServeFolder(game_.Output() / "server");
  }

  // `Serve` and `ServeInTurn` override the file in the served folder, so a scripted reply that
  // should succeed has to bring the packed answer itself.
  Reply Answer() const { return {.Body = ReadFile(game_.Output() / "server" / "api_xgateway")}; }

  LoopbackServer main_;
  LoopbackServer alternative_;
  SampleGame game_;
};

TEST_F(Race, AFastAlternativeGetsTheBundleRequests) {
  // Held and never released, so the main gateway stays silent for the whole run and the
  // alternative must win.
  main_.Serve(kGateway, {.Held = true});
  EXPECT_TRUE(game_.Play(game_.BootScript()).IsClean());
  EXPECT_EQ(main_.Requests().size(), 1) << "only its part in the race";
  EXPECT_EQ(BundleRequests(alternative_), 3) << "the manifest, the module and its first screen: the rest has shipped";
}

TEST_F(Race, IsRunAgainUntilAGatewayIsUp) {
  alternative_.Serve(kGateway, {.Status = 503});
  // In the first round one gateway drops the connection and the other answers 503, which gives
  // `URLIndex:-1`. The retry finds `main_` answering, hence its two gateway requests and no bundle
  // request to the alternative.
  main_.ServeInTurn(kGateway, {{.Dropped = true}, Answer()});

  const ClientRun run = game_.Play(game_.BootScript());
  EXPECT_EQ(run.ExitCode, 0) << run.ErrorOutput;
  EXPECT_TRUE(HasInOrder(run.Log, {"URLIndex:-1", "[EvnServer] RequestTestApi Retry", "URLIndex:1", kEntered}));
  EXPECT_EQ(main_.Requests(kGateway).size(), 2);
  EXPECT_EQ(BundleRequests(alternative_), 0);
}

class SpoiltModule : public testing::Test {
 protected:
  /// Packs a module bundle that is sound as a bundle, with this image and perhaps without its symbols.
  void PackModule(const Bytes& image, bool with_symbols) {
    Files files{{"Source.Hotfix.dll.bytes", std::string(AsText(image))}};
    if (with_symbols) files["Source.Hotfix.pdb.bytes"] = "symbols";
    for (const std::string& name : HotUpdateAotList::AOTAssemblies) files[name + ".bytes"] = name;
    WriteFiles(game_.Content() / "bundles" / "hotfixdll.quab", files);
    // With `--no-module` the bundle written above is packed as it stands.
    game_.Pack(game_.Serve(), "1.0.0", {"--no-module"});
  }

  // Returns the bytes, so that a test can change them after signing and before packing.
  Bytes SignedModule() const {
    return SignedImage::Sign(ReadFile(BuildFolder() / "lib" / "Source.Hotfix.so"), ReadFileText(game_.KeyFile()));
  }

  // The script ends without `quit`, so the client stays at the startup screen until it is
  // signalled. `--fail-on-error` turns the logged error into exit code 1, and the single "Stage "
  // line means that no stage followed the startup one.
  void ExpectNoEntry(const std::string& error_line) {
    Process& client =
        game_.Start("tap btnConfirm\n gone btnConfirm\n wait lblVersion\n shot startup", {"--fail-on-error"});
    EXPECT_TRUE(client.Prints("[error] " + error_line));
    EXPECT_TRUE(client.Prints("Picture startup.png"));
    client.Signal();

    const ClientRun run = game_.Finish();
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.ErrorOutput, HasSubstr("rqclient: error lines were logged"));
    EXPECT_THAT(run.Log, HasSubstr(error_line));
    EXPECT_THAT(run.Log, Not(HasSubstr(kEntered)));
    EXPECT_THAT(run.Output, Not(HasSubstr("Loaded Source.Hotfix")));
    EXPECT_EQ(CountOf(run.Output, "Stage "), 1);
  }

  SampleGame game_;
};

TEST_F(SpoiltModule, AByteChangedOnTheServer) {
  // The bundle is altered after packing, so the manifest still describes the original. Flipping
  // one bit keeps the size, which leaves the content as the only difference.
  game_.Pack(game_.Serve());
  const std::string name = Concat("_", RQUtil::toRQCode("hotfixdll.quab"), ".hone");
  for (const std::string& path : ListFiles(game_.Output() / "server", Depth::AllLevels)) {
    if (!path.ends_with(name)) continue;
    Bytes bundle = ReadFile(path);
    bundle[bundle.size() / 2] ^= 1;
    ReplaceFile(path, bundle);
  }
  ExpectNoEntry("热更DLL加载失败：Source.Hotfix");
}

TEST_F(SpoiltModule, AByteChangedByWhoeverAlsoWritesTheDatabase) {
  Bytes image = SignedModule();
  // Changed between signing and packing: the bundle agrees with its manifest, and the signature
  // alone no longer fits the image.
  image[image.size() / 2] ^= 1;
  PackModule(image, true);
  ExpectNoEntry("热更DLL加载失败：Source.Hotfix");
}

TEST_F(SpoiltModule, NoSymbols) {
  // The image is sound here; the missing symbols are enough to keep the game from being entered.
  PackModule(SignedModule(), false);
  ExpectNoEntry("热更PDB加载失败：Source.Hotfix");
}

TEST(CommandLine, AFailureGivesItsReason) {
  SampleGame game;
  game.Pack("http://" + RefusingHost());
  const auto only_the_key = ScratchFolder() / "only the key";
  CreateFolder(only_the_key);
  // With the key in place the client gets past the check that stops the case before it, and fails
  // at the first scene instead.
  CopyFile(game.Output() / "package/ModuleKey.pem", only_the_key / "ModuleKey.pem");
  const struct {
    std::string Script;
    SampleGame::Options Options;
    std::string Reason;
  } cases[] = {
      {"# no gateway answers\nwait Home", {"--timeout", "1"}, "timed out after 1 s, at line 2 (wait Home)"},
      {"jump", {}, "script.input, line 1 (jump): there is no such step"},
      {"quit", {"--screen", "1334"}, "--screen"},
      {"quit", {"--package", game.Content()}, "ModuleKey.pem"},
      {"quit", {"--package", only_the_key}, "there is no first scene in"},
  };
  for (const auto& [script, options, reason] : cases) {
    const ClientRun run = game.Play(script, options);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_THAT(run.ErrorOutput, HasSubstr(reason));
    // A crash also gives a non-zero exit code; this tells a reported failure from a sanitizer's.
    EXPECT_THAT(run.ErrorOutput, Not(HasSubstr("Sanitizer")));
  }
}

}  // namespace
}  // namespace RQFrame
