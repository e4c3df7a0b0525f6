// The road of --full-update, as real clients go it.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "client/hotfix/HotUpdateAotList.h"
#include "foundation/files/FileUtils.h"
#include "platform/modules/SignedImage.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/game/SampleGame.h"
#include "support/media/Pixels.h"
#include "support/network/LoopbackServer.h"
#include "tools/pack/FileTree.h"

namespace RQFrame {
namespace {

using namespace Testing;
using RQTool::FileTree;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

/// No such node ever comes: it is the game that quits.
constexpr char kAgreeToAll[] = "accept PrivateProcyDialog/btnConfirm\n accept updateBtn\n wait TheEnd";
// Half of 1334x750 in each direction, enough for runs that are judged by their logs and files; the
// test that counts pixels leaves this out.
const SampleGame::Options kSmallAndFull{"--full-update", "--screen", "667x375"};
// The flag is part of the match; a test that wants no finish at all looks for the shorter
// `FinishVersionUpdate`.
constexpr char kUpdated[] = "FinishVersionUpdate InitializedExternal=true flag=True";
constexpr char kNothingNew[] = "StartVersionUpdate updateType:0";
constexpr char kWiped[] = "[VersionInfo] reset";
constexpr char kFullDownload[] = "DownloadFullResource";
// Serves as a URL path and, appended as text to the served folder, as a path on disk. Joined with
// `/`, its leading slash would make it absolute and drop the folder.
const std::string kPackages = "/public/game/fernquill/version/";
const Color kTeal = Color32{0x2b, 0xb3, 0xa0, 255}.ToColor();

// Version 1.0.1 is packed without `--previous`, so there is no increment and the client has to
// take the full package, `updateType:2`. The server stalls that download partway, which leaves
// time to photograph the progress bar.
TEST(FullUpdateOfTheSample, ShowsItsNoticeAndProgressAndThenTheNewGame) {
  LoopbackServer server;
  SampleGame game;
  server.ServeFolder(game.Output() / "server");
  game.Pack(server.Url());
  // 3 << 20 is 3 MiB of noise, which keeps the package well above the 400'000 bytes at which its
  // download stalls.
  WriteFiles(game.Content(), {{"bundles/festival.quab/Ballast.bytes", Noise(3 << 20)}});
  for (const std::string& path : ListFiles(game.Content() / "bundles/ui/common.quab")) {
    // #800000 is 128/255 of red, about 0.502, which `new_ground` below approximates as 0.5. If no
    // file matched here, the count on the home picture would fail.
    if (path.ends_with("ground_face.shapes")) ReplaceFile(path, R"({"Size": [4, 4], "Shapes": [{"Fill": "#800000"}]})");
  }
  game.Pack(server.Url(), "1.0.1");
  const std::string package = kPackages + "1.0.1/full.zip";
  // Has to follow the second `Pack`, which writes the archive that is read here.
  server.Serve(package, {.Body = ReadFile((game.Output() / "server").string() + package), .StallAfter = 400'000});

  Process& client = game.Start(R"(tap PrivateProcyDialog/btnConfirm
                                  accept updateBtn notice
                                  wait LoginPanel/ProgressBar
                                  pause 1
                                  shot progress
                                  wait Home
                                  shot home
                                  quit)",
                               {"--full-update"});
  EXPECT_TRUE(client.Prints("Picture progress.png"));
  // Any sooner, the download could be over before the bar is photographed; without it, `wait Home`
  // would never be met.
  server.Release();
  const ClientRun run = game.Finish();
  ASSERT_TRUE(run.IsClean());
  EXPECT_TRUE(HasInOrder(run.Log, {"OnPrivacyPolicyConfirm", "updateType:2", kFullDownload, "notifyDownloadEnd",
                                   "[Unzip] callback state:0", "resourceVersion:1.0.1/1000100", "Reload onComplete",
                                   kUpdated, "[HotfixMain] Startup"}));
  const Color new_ground{0.5f, 0.0f, 0.0f, 1.0f};
  EXPECT_GT(CountPixels(game.Shot("notice"), {287, 167, 760, 68}, kTeal), 10'000) << "the confirm button";
  // Teal at x 400 but not at x 900, at the same height, means a bar that has begun and is not
  // full.
  EXPECT_TRUE(Shows(game.Shot("progress"), 400, 185, kTeal));
  EXPECT_FALSE(Shows(game.Shot("progress"), 900, 185, kTeal));
  EXPECT_EQ(CountPixels(game.Shot("progress"), {0, 0, 1334, 750}, new_ground), 0);
  EXPECT_GT(CountPixels(game.Shot("home"), {0, 0, 1334, 750}, new_ground), 50'000) << "from a bundle that was loaded";

  const ClientRun next = game.Play("wait Home\nquit", {"--full-update"});
  EXPECT_TRUE(next.IsClean());
  EXPECT_THAT(next.Log, AllOf(HasSubstr(kNothingNew), HasSubstr("resourceVersion:1.0.1/"), Not(HasSubstr(kWiped))));
}

/// The sample's content with `ReportingGame` for its code. Version n changes "often", and from 2 on "late"; it has a
/// bundle of its own, which the next one removes.
class FullUpdate : public testing::Test {
 protected:
  // The module must lie in the content before `Publish` packs it. Version 0 is the package that
  // `ExpectTheFilesOf` later falls back on.
  FullUpdate() {
    UseModule("reporting_game.so");
    server.ServeFolder(served);
    Publish(0);
  }

  // This changes the content alone, so a `Publish` must follow before a client can get the module.
  // The AOT entries hold nothing but their own names.
  void UseModule(const std::string& file_name) const {
    const Bytes image = SignedImage::Sign(ReadFile(BuildFolder() / "lib" / file_name), ReadFileText(game.KeyFile()));
    Files module{{"Source.Hotfix.dll.bytes", std::string(AsText(image))}, {"Source.Hotfix.pdb.bytes", "symbols"}};
    for (const std::string& name : HotUpdateAotList::AOTAssemblies) module[name + ".bytes"] = name;
    WriteFiles(game.Content() / "bundles" / "hotfixdll.quab", module);
  }

  // Version 2 gives "often late never only2", "often 2", "late 2", "never" and "only2". Versions 0
  // and 1 both have "late 1", so the first update leaves that bundle as it was.
  static std::vector<std::pair<std::string, std::string>> TextsOf(int version) {
    const std::string own = Concat("only", version);
    return {{"index", "often late never " + own},
            {"often", Concat("often ", version)},
            {"late", Concat("late ", std::max(version, 1))},
            {"never", "never"},
            {own, own}};
  }

  /// With an incremental package from each earlier version.
  void Publish(int version) {
    const auto bundles = game.Content() / "bundles" / "report";
    DeleteFolder(bundles);
    for (const auto& [bundle, text] : TextsOf(version)) WriteFiles(bundles / bundle, {{"Text.txt", text}});
    // Since this bundle is new in each version, every increment has to carry its ballast, and the
    // download is long enough to be interrupted between two writes.
    WriteFiles(bundles / Concat("only", version), {{"Ballast.bytes", Noise(600'000, version + 1)}});

    game.Pack(server.Url(), Concat("1.0.", version), pack_options);
    const auto kept = ScratchFolder() / Concat("release", version);
    RQTool::WriteTree(kept / "package", RQTool::ReadTree(game.Output() / "package"));
    // The list grows with each release: version 2 is packed with `--previous` for release0 and
    // release1, and so offers `from_1.0.0.zip` and `from_1.0.1.zip`. The copies are needed because
    // the next `Pack` writes to the same output folder.
    pack_options.insert(pack_options.end(), {"--previous", kept});
    LetFiveMinutesPass();
  }

  /// For the cached root configuration.
  void LetFiveMinutesPass() const {
    // Before the first run there is no cache to age. Each later call moves the files back by
    // another five minutes, so that the next start does not rely on a configuration from before
    // the last `Publish`.
    if (!FolderExists(local / "cfg")) return;
    for (const std::string& path : ListFiles(local / "cfg")) {
      std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::minutes(5));
    }
  }

  ClientRun Play(const std::string& script = kAgreeToAll) { return game.Play(script, kSmallAndFull); }

  // The server stays up but is pointed at a folder that is never filled, so the client must run on
  // what its disk holds. The real folder is put back for the runs that follow.
  ClientRun PlayOffline() {
    LetFiveMinutesPass();
    server.ServeFolder(ScratchFolder() / "nothing");
    const ClientRun run = Play();
    server.ServeFolder(served);
    return run;
  }

  // For version 1 the log must hold "[Game] 1.0.1: often late never only1, often 1, late 1, never,
  // only1." and the exit code must be 0. A failure carries the whole output along.
  static testing::AssertionResult RanOn(const ClientRun& run, int version) {
    std::vector<std::string> texts;
    for (const auto& [bundle, text] : TextsOf(version)) texts.push_back(text);
    const std::string report = Concat("[Game] 1.0.", version, ": ", Join(texts, ", "), ".");
    if (run.ExitCode == 0 && Contains(run.Log, report)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no " << report << "\n" << run.Output << run.ErrorOutput << run.Log;
  }

  static FileTree FilesIn(const std::filesystem::path& archive) {
    // Files of an archive unpacked earlier would otherwise be counted as part of this one.
    DeleteFolder(ScratchFolder() / "unpacked");
    FileUtils::ExtractZipFile(archive, ScratchFolder() / "unpacked");
    return RQTool::ReadTree(ScratchFolder() / "unpacked");
  }

  /// Each bundle, downloaded or else packaged, has the bytes of the full package; and nothing else is left.
  void ExpectTheFilesOf(int version) const {
    FileTree downloaded = RQTool::ReadTree(local / "Assets");
    const FileTree packaged = RQTool::ReadTree(ScratchFolder() / "release0" / "package");
    for (const auto& [path, bytes] : FilesIn(Concat(served.string(), kPackages, "1.0.", version, "/full.zip"))) {
      if (!path.ends_with(".hone")) continue;
      // A download takes precedence over the package of version 0. What is matched gets erased, so
      // a bundle that should have gone, such as `only1` after version 2, stays in `downloaded` and
      // fails the check below.
      EXPECT_TRUE((downloaded.contains(path) ? downloaded : packaged).at(path) == bytes) << path;
      downloaded.erase(path);
    }
    EXPECT_THAT(downloaded, ElementsAre(Key("AssetDatabase.manifest"), Key("resource.cfg_")));
    EXPECT_FALSE(FolderExists(local / "ResUpdateCache"));
  }

  LoopbackServer server;
  SampleGame game;
  // Both paths are computed from `game`, which therefore has to be declared above them.
  const std::filesystem::path served = game.Output() / "server";
  const std::filesystem::path local = game.Storage() / "local";
  SampleGame::Options pack_options{"--no-module"};
};

// In the second round the server offers increments from 1.0.0 and 1.0.1, and the client must pick
// the one that fits its downloads. The offline run then shows that the result stands without the
// server.
TEST_F(FullUpdate, TwoIncrementsInARow) {
  for (const int version : {1, 2}) {
    Publish(version);
    const ClientRun run = Play();
    EXPECT_TRUE(run.IsClean());
    EXPECT_TRUE(RanOn(run, version));
    EXPECT_TRUE(HasInOrder(run.Log, {"updateType:1", Concat("from_1.0.", version - 1, ".zip"), "EndPatch", kUpdated}));
    EXPECT_THAT(run.Log, Not(HasSubstr(kFullDownload)));
    ExpectTheFilesOf(version);
  }
  EXPECT_TRUE(RanOn(PlayOffline(), 2));
}

TEST_F(FullUpdate, PatchedCodeRunsInTheSameStart) {
  UseModule("Source.Hotfix.so");
  Publish(1);
  // The reporting module quits by itself and has no Home to wait for, so this script can end
  // cleanly only if the new module runs straight after the patch.
  const ClientRun run = Play("tap PrivateProcyDialog/btnConfirm\n tap updateBtn\n wait Home\n quit");
  EXPECT_TRUE(run.IsClean());
  EXPECT_THAT(run.Log, Not(HasSubstr(kFullDownload)));
}

TEST_F(FullUpdate, AnIncrementThatClimbsOutGivesWayToTheFullPackage) {
  Publish(1);
  const std::string archive = served.string() + kPackages + "1.0.1/from_1.0.0.zip";
  FileTree files = FilesIn(archive);
  // Adds paths that lead out of the unpacking folder, one in the increment's list and one as an
  // entry of the archive itself.
  files["blist"] = ToBytes(Concat(AsText(files["blist"]), "../../../key.pem|0|0\n"));
  files["../../../escaped"] = {};
  const Bytes spoilt = RQTool::Zipped(files);
  ReplaceFile(archive, spoilt);
  const std::string description_path = ListFiles(served / "public/game/config").at(0);
  Json description = Json::parse(ReadFileText(description_path));
  // Size and checksum are made to fit the altered archive, so that it passes as a download and is
  // turned down for its paths.
  description["patchVersions"]["1.0.0"].update({{"size", spoilt.size()}, {"crc", Crc32(spoilt)}});
  ReplaceFile(description_path, description.dump());

  const ClientRun run = Play();
  EXPECT_TRUE(RanOn(run, 1));
  EXPECT_EQ(CountOf(run.Log, kFullDownload), 1);
  EXPECT_EQ(CountOf(run.Log, kUpdated), 1);
  ExpectTheFilesOf(1);
  // Nothing may have been written beside the storage folder, where the climbing paths would end
  // up.
  for (const std::string& path : ListFiles(game.Storage().parent_path())) {
    EXPECT_THAT(FileNameOf(path), testing::AnyOf("key.pem", "script.input"));
  }
}

TEST_F(FullUpdate, ANewAssemblyGoesThroughTheStoreAndItsPackageWipesTheDownloads) {
  Publish(1);
  ASSERT_TRUE(RanOn(Play(), 1));

  // The values are JSON text, hence the quotes inside the raw strings. They take effect with the
  // `Publish` below.
  game.Configure("PackageVersionName", R"("1.0.2")");
  game.Configure("UpdateUrl", R"("https://store.example/glimmerdell")");
  Publish(2);
  // The second tap needs the notice to be still there after the first has opened the store.
  const ClientRun sent = Play("tap updateBtn\n pause 0.5\n tap updateBtn\n quit");
  EXPECT_TRUE(sent.IsClean());
  EXPECT_THAT(sent.Output, HasSubstr("A browser would open https://store.example/glimmerdell"));
  EXPECT_THAT(sent.Log, Not(HasSubstr("FinishVersionUpdate")));

  // Until now the client had its old package with the downloads of version 1. The new package is
  // as recent as the server, so the downloads must go and nothing is fetched.
  game.Install();
  const ClientRun installed = Play();
  EXPECT_TRUE(RanOn(installed, 2));
  EXPECT_TRUE(HasInOrder(installed.Log, {kWiped, kNothingNew}));
  EXPECT_THAT(ListFiles(local / "Assets", Depth::AllLevels), testing::IsEmpty());
}

/// A point in the second of two updates, as `FailingDisk` takes it.
struct Stage {
  std::string Name;
  std::string Cue;
  // 0 hits the first journal line that matches the cue, 1 the second. The count then goes below
  // zero, so there is no second hit.
  int Skips;
  /// Once the asset root has been touched, only the application's package is whole.
  int VersionAfterwards;
};

// `PrintToStringParamName` builds the test names from this, so each `Name` must be unique and made
// of letters, digits or underscores.
void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.Name; }

class InterruptedUpdate : public FullUpdate, public testing::WithParamInterface<Stage> {
 protected:
  Process& StartOnADiskThatWill(const std::string& fault) {
    Publish(1);
    EXPECT_TRUE(RanOn(Play(), 1));
    Publish(2);
    // The faulty disk is meant for this one start: the variables are set after version 1 has run
    // undisturbed, and cleared before any recovery run.
    game.Variables = {{"LD_PRELOAD", BuildFolder() / "lib" / "failing_disk.so"},
                      {"DISK_WATCHED", "*/@(Assets|ResUpdateCache)/*"},
                      {"DISK_CUE", GetParam().Cue},
                      {"DISK_SKIPS", Concat(GetParam().Skips)},
                      {"DISK_FAULT", fault}};
    Process& client = game.Start(kAgreeToAll, kSmallAndFull);
    game.Variables.clear();
    return client;
  }

  void ExpectRecovery() {
    // The offline run comes first, because an online one would complete the update and hide the
    // state that the interruption left behind.
    EXPECT_TRUE(RanOn(PlayOffline(), GetParam().VersionAfterwards));
    EXPECT_TRUE(RanOn(Play(), 2));
    ExpectTheFilesOf(2);
  }
};

TEST_P(InterruptedUpdate, ByAKill) {
  StartOnADiskThatWill("kill");
  // The shell's way to report a signal: 128 + 9 = 137.
  EXPECT_EQ(game.Finish().ExitCode, 128 + SIGKILL);
  ExpectRecovery();
}

TEST_P(InterruptedUpdate, ByAFullDisk) {
  Process& client = StartOnADiskThatWill("fill");
  // Either a download waits at its retry dialog, or the update gives up and the game runs.
  const bool waits = client.Prints("Pop-up Dialog_Confirm_Cancel_UI");
  client.Signal();
  const ClientRun run = game.Finish();
  EXPECT_EQ(run.ExitCode, 0) << run.ErrorOutput;
  EXPECT_THAT(run.Log, Not(HasSubstr(kUpdated)));
  // By the time the stamp is renamed there is no download left to retry, so that stage gives up
  // and runs on the packaged version 0 within the same start.
  EXPECT_EQ(waits, GetParam().Name != "Stamp");
  if (!waits) EXPECT_TRUE(RanOn(run, 0));
  ExpectRecovery();
}

// Cues are matched against lines such as "rename FROM TO", and `*` also spans slashes. "Move" with
// 2 skips thus lets two files ending in `_n` be renamed and hits the third, leaving the assets
// half exchanged.
INSTANTIATE_TEST_SUITE_P(, InterruptedUpdate,
                         testing::Values(Stage{"Download", "more *.ctmp", 0, 1}, Stage{"Unpack", "rename *_b", 1, 0},
                                         Stage{"Patch", "write *_n", 1, 0}, Stage{"Move", "rename *_n *", 2, 0},
                                         Stage{"Stamp", "rename *resource.cfg_", 0, 0}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace RQFrame
