/*
 * Runs whole resource updates on a packed game that serves its packages over a loopback server.
 * The fixture installs 1.0.0; Offer publishes a later version and has the check's decision fill
 * the shared VersionUpdateModel; Update then starts the update and waits for its callback. An
 * incremental package that fails gives way to the full one, and a full one that fails leaves the
 * game on its installed files. Spoil and ServeAs have to come after Offer, since they change the
 * configurations that it fills. The last tests cover the patch list and the controller's
 * arithmetic without a server.
 */
#include <nlohmann/json.hpp>

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "engine/content/TextData.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "foundation/threads/WorkerThreads.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/game/PackedGame.h"
#include "support/systems/AssetSystem.h"
#include "tools/pack/FileTree.h"
#include "tools/pack/Layout.h"
#include "update/VersionUpdateController.h"
#include "update/check/UpdateType.h"
#include "update/install/VersionDownloadController.h"

namespace RQFrame {
namespace {

using namespace Testing;
using RQTool::FileTree;
using testing::ElementsAre;
using Results = std::vector<bool>;
using Spoiler = std::function<void(FileTree& package)>;

/// Version n changes "often", and from 2 on "late"; it has a bundle of its own, which the next one removes.
Files ContentOf(int version) {
  // Versions 0 and 1 both hold "late 1", so the step to 1 changes one lasting bundle and the step
  // to 2 changes two. The merge counts in the tests rest on this.
  return {{"bundles/often.quab/Text.txt", Concat("often ", version)},
          {"bundles/late.quab/Text.txt", Concat("late ", std::max(version, 1))},
          {"bundles/never.quab/Text.txt", "never"},
          {Concat("bundles/only", version, ".quab/Text.txt"), "only"}};
}

std::string FileOf(const std::string& bundle) {
  return RQTool::Layout::kBundles + RQUtil::toEncryptNameWithSubName(bundle);
}

void Append(Bytes& file, const std::string& text) { file.insert(file.end(), text.begin(), text.end()); }

class ResourceUpdate : public testing::Test {
 protected:
  ResourceUpdate() {
    game.Publish("1.0.0", ContentOf(0));
    game.Install();
    Build::MicroPackageMode = false;
    EXPECT_TRUE(RunToEnd(VersionInfo::Initialize()));
  }

  /// Publishes that version, and lets the check's decision fill the model. The tests go on to use the packages on
  /// offer, so a check that offers none stops the test here: the model's configurations are then empty or older.
  void Offer(int version) {
    game.Publish(Concat("1.0.", version), ContentOf(version));
    model->version = std::make_shared<const Json>(Json::parse(game.SoundReply(game.Paths.Description).Body.Text()));
    model->hotupdateUrl = game.Server.Url("/public/game/fernquill/version/");
    if (New<VersionUpdateController>()->GetUpdateType() == UpdateType::None) {
      // An ASSERT in a helper would return from the helper alone; an exception leaves the test's
      // body too.
      throw InvalidOperationError(
          Concat("The check offered no package for 1.0.", version, " over resources ", Build::resourceVersionName()));
    }
  }

  std::string PathOf(const PackageConfig& package) const { return package.Url.substr(game.Server.Url().size()); }

  FileTree FilesIn(const std::string& path) const {
    const auto folder = ScratchFolder() / "unpacked";
    DeleteFolder(folder);
    FileUtils::ExtractZipFile((game.Output() / "server").string() + path, folder);
    return RQTool::ReadTree(folder);
  }

  /// Serves other bytes for the package, which pass the download's check.
  void ServeAs(PackageConfig& package, const Bytes& bytes) {
    package.Size = static_cast<int32_t>(bytes.size());
    package.Crc = Crc32(bytes);
    game.Server.Serve(PathOf(package), {.Body = bytes});
  }

  void Spoil(PackageConfig& package, const Spoiler& spoil) {
    // Starts from the published package on disk, so faults do not pile up, and declares the new
    // size and checksum. The fault therefore gets past the download and shows in unpacking or
    // merging.
    FileTree files = FilesIn(PathOf(package));
    spoil(files);
    ServeAs(package, RQTool::Zipped(files));
  }

  /// Everything that the completion callback is told.
  Results Update() {
    // A list, because the callback has to come exactly once: comparing with Results{true} also
    // catches a second call. The worker threads and ten more frames give late work its chance to
    // make one.
    Results results;
    game.Server.ForgetRequests();
    states.clear();
    New<VersionUpdateController>()->StartUpdate([&](bool is_updated) { results.push_back(is_updated); });
    EXPECT_TRUE(RunUntil([&] {
      // Sampled at each poll and kept when it differs from the last, so a state that comes and
      // goes between two polls does not appear.
      if (states.empty() || states.back() != model->State) states.push_back(model->State);
      return !results.empty();
    }));
    WorkerThreads::JoinAll();
    RunFrames(10);
    return results;
  }

  int FullDownloads() const { return static_cast<int>(game.Server.Requests(game.Paths.FullPackage).size()); }

  std::string TextOf(const std::string& bundle) const {
    const auto text = system.Load<TextData>(bundle, "Text");
    return text ? text->Text() : "(missing)";
  }

  void ExpectToRunOn(int version) const {
    EXPECT_EQ(Build::resourceVersionName(), Concat("1.0.", version));
    EXPECT_EQ(RQAssetDatabase::Instance()->ResourceVersion, 1'000'000 + 100 * version);
    for (const auto& [path, text] : ContentOf(version)) EXPECT_EQ(TextOf(Split(path, '/')[1]), text) << path;
    EXPECT_EQ(ResBundleManager::BundleMissingTimes(), 0);
  }

  /// Besides its database and its resource file, the root has only bundles, and only the full package's.
  void ExpectNothingLeftOver() const {
    FileTree files = RQTool::ReadTree(root);
    // erase returns how many entries it removed, so the sum is 2 only when both files were there.
    EXPECT_EQ(files.erase("AssetDatabase.manifest") + files.erase("resource.cfg_"), 2);
    const FileTree full = FilesIn(game.Paths.FullPackage);
    for (const auto& [path, bytes] : files) {
      // Patched bundles are compared with the full package's bytes, so an increment must yield the
      // very files of a full update. Bundles absent from the root are no failure, as they may
      // still come from the installed package.
      EXPECT_TRUE(path.ends_with(".hone") && full.contains(path) && full.at(path) == bytes) << path;
    }
    EXPECT_FALSE(FolderExists(model->DOWNLOAD_FOLDER));
  }

  AssetSystem system{ContentOf(0)};
  PackedGame game;
  const std::shared_ptr<VersionUpdateModel> model = VersionUpdateModel::Instance();
  const std::string root = GameEnvironment::AssetRootPath();
  std::vector<UPDATE_STATE> states;
};

TEST_F(ResourceUpdate, TheFullPackageReplacesWhatWasDownloadedAndWhatIsLoaded) {
  ExpectToRunOn(0);
  WriteFiles(root, {{"vivaVived/Android/old.hone", "old"}, {"AssemblyFolder/old", "old"}});
  Offer(1);
  model->incConfig.reset();
  EXPECT_EQ(Update(), Results{true});
  ExpectToRunOn(1);
  ExpectNothingLeftOver();
  EXPECT_EQ(model->SuccFileSize, model->fullConfig->Size);
  EXPECT_THAT(states, testing::Not(testing::Contains(UPDATE_STATE::MERGERES)));
  EXPECT_TRUE(New<VersionDownloadController>()->isSuccessCompleted());

  EXPECT_EQ(Update(), Results{false}) << "the database is no longer older";
  EXPECT_EQ(FullDownloads(), 0);
  // Forcing lifts the rule that the package has to be newer than the database.
  model->fullConfig->ForceUpdate = true;
  EXPECT_EQ(Update(), Results{true});
  model->fullConfig.reset();
  EXPECT_EQ(Update(), Results{false});
}

TEST_F(ResourceUpdate, IncrementalPackagesPatchPackagedFilesAndThenDownloadedOnes) {
  // The first round patches files of the installed package into the root; the second starts from
  // what the first left there.
  for (const int version : {1, 2}) {
    Offer(version);
    ASSERT_TRUE(model->incConfig);
    EXPECT_EQ(Update(), Results{true});
    EXPECT_EQ(FullDownloads(), 0);
    ExpectToRunOn(version);
    ExpectNothingLeftOver();
    // An unchanged bundle is not copied, and the game goes on reading it from the installed
    // package.
    EXPECT_FALSE(FileExists(root + FileOf("never.quab")));
    // Each changed file counts twice: often and the manifest make 4 for version 1; late joins them
    // and makes 6 for version 2.
    EXPECT_EQ(model->mergeTotalCount, 2 * (version + 1)) << "the changed bundles and the manifest";
    EXPECT_GE(model->curMergeCount, model->mergeTotalCount / 2);
    EXPECT_THAT(std::span(states).last(3),
                ElementsAre(UPDATE_STATE::MERGERES, UPDATE_STATE::RELOAD, UPDATE_STATE::FINISH));
  }
}

TEST_F(ResourceUpdate, AnIncrementalPackageChangesOnlyWhatItBrings) {
  Offer(1);
  ASSERT_EQ(Update(), Results{true});
  Offer(2);
  ReplaceFile(ScratchFolder() / "outside", "kept");
  // This package has neither a patch list nor a database, so no bundle may change. Its remove list
  // names a file outside the root by its full path, which must be left alone, and resource.cfg
  // ends without a line break.
  ServeAs(*model->incConfig, RQTool::Zipped({{"resource.cfg", ToBytes("ResourceVersionName = 1.0.2")},
                                             {"vivaVived/AssemblyFile", ToBytes("code")},
                                             {"remove.txt", ToBytes((ScratchFolder() / "outside").string())},
                                             {"reboot", {}}}));
  EXPECT_EQ(Update(), Results{true});
  EXPECT_EQ(TextOf("often.quab"), "often 1") << "the earlier database still holds";
  EXPECT_EQ(Build::resourceVersionName(), "1.0.2") << "a last line without a break keeps its value";
  EXPECT_EQ(ReadFileText(GameEnvironment::AssemblyPath()), "code");
  EXPECT_FALSE(FileExists(root + "reboot"));
  EXPECT_TRUE(FileExists(ScratchFolder() / "outside"));
}

TEST_F(ResourceUpdate, APackageOnDiskIsUsedOnlyWhenItIsTheOneOnOffer) {
  Offer(1);
  model->incConfig.reset();
  const std::string first = game.SoundReply(game.Paths.FullPackage).Body.Text();
  ReplaceFile(model->fullConfig->DownloadPath, first);
  EXPECT_EQ(Update(), Results{true});
  EXPECT_EQ(FullDownloads(), 0);
  EXPECT_EQ(model->TotalFileSize, first.size());

  Offer(2);
  model->incConfig.reset();
  std::string same_size = first;
  // Cut or padded with zeros to the size on offer, so the checksum has to tell that this is the
  // old package.
  same_size.resize(model->fullConfig->Size);
  ReplaceFile(model->fullConfig->DownloadPath, same_size);
  EXPECT_EQ(Update(), Results{true});
  EXPECT_EQ(FullDownloads(), 1);
  ExpectToRunOn(2);
}

TEST_F(ResourceUpdate, ASecondStartIsRefusedWhileDownloadingAndTheModelMayBeDropped) {
  Offer(1);
  Reply stalled = game.SoundReply(PathOf(*model->incConfig));
  // The reply hangs until Release, which keeps the download under way for the second start.
  stalled.StallAfter = 10;
  game.Server.Serve(PathOf(*model->incConfig), stalled);

  Results results;
  const auto controller = New<VersionUpdateController>();
  controller->StartUpdate([&](bool is_updated) { results.push_back(is_updated); });
  ASSERT_TRUE(RunUntil([&] { return controller->isDownloading(); }));
  EXPECT_EQ(model->State, UPDATE_STATE::DOWNLAOD);
  controller->StartUpdate([](bool) { FAIL(); });
  // The singleton lets go of the model, while the fixture's shared pointer keeps the object; the
  // running update has to finish all the same.
  VersionUpdateModel::ClearInstance();
  game.Server.Release();
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, Results{true});
}

struct Fault {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  std::string Name;
  Spoiler Spoil;
};

std::string NameOf(const testing::TestParamInfo<Fault>& info) { return info.param.Name; }
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.Name; }

Spoiler AddingLine(std::string line) {
  return [line](FileTree& package) { Append(package.at("blist"), line + "\n"); };
}

/// No folder can be made where a file has just been put, so the unpacking stops half-way.
void BlockUnpacking(FileTree& package) { package["vivaVived/Android/AssetDatabase.manifest/below"] = {}; }

class SpoiltIncrement : public ResourceUpdate, public testing::WithParamInterface<Fault> {};

TEST_P(SpoiltIncrement, GivesWayToTheFullPackageOnce) {
  Offer(2);
  Spoil(*model->incConfig, GetParam().Spoil);
  // Faults may name paths beyond the root; the same listing after the update shows that no file
  // came or went.
  const auto outside = [] { return ListFiles(ScratchFolder()); };
  const auto outside_before = outside();
  const LogCapture log;

  EXPECT_EQ(Update(), Results{true});
  EXPECT_EQ(FullDownloads(), 1);
  EXPECT_EQ(log.Count("OnResAllFileReady suc:False"), 1);
  ExpectToRunOn(2);
  ExpectNothingLeftOver();
  EXPECT_EQ(outside(), outside_before);
}

const Fault kIncrementFaults[] = {
    {"WrongOldCrc",
     [](FileTree& package) {
       Bytes& list = package.at("blist");
       // A line is path|old checksum|new checksum, so this is the first character of the old
       // checksum. Flipping the lowest bit turns a digit into its neighbour, such as 4 into 5, and
       // the line stays well-formed.
       list[AsText(list).find('|') + 1] ^= 1;
     }},
    {"EveryPatchCorrupt",
     [](FileTree& package) {
       for (auto& [path, bytes] : package) {
         if (path.ends_with("_b")) bytes.resize(bytes.size() / 2);
       }
     }},
    {"MissingPatch", [](FileTree& package) { package.erase(FileOf("late.quab") + "_b"); }},
    {"MissingPackagedCopies",
     [](FileTree& package) {
       // Neither file exists in the game. "one" has a patch but nothing to apply it to, and "two"
       // lacks both.
       Append(package.at("blist"), "one|0|0\ntwo|0|0\n");
       package["one_b"] = {};
     }},
    {"PathThatClimbs", AddingLine("../package/version.cfg|0|0")},
    {"ShortLine", AddingLine("version.cfg|0")},
    {"RemoveListOfAFailedPackage",
     [](FileTree& package) {
       package.erase(FileOf("late.quab") + "_b");
       package["remove.txt"] = ToBytes(FileOf("often.quab"));
     }},
    {"HalfUnpacked", BlockUnpacking},
};
INSTANTIATE_TEST_SUITE_P(, SpoiltIncrement, testing::ValuesIn(kIncrementFaults), NameOf);

class SpoiltFullPackage : public ResourceUpdate, public testing::WithParamInterface<Fault> {};

TEST_P(SpoiltFullPackage, LeavesTheGameOnItsOwnPackage) {
  // An update has to succeed first, so that the failure below has downloaded files to clear away.
  Offer(1);
  ASSERT_EQ(Update(), Results{true});
  ExpectToRunOn(1);

  Offer(2);
  ServeAs(*model->incConfig, ToBytes("no archive"));
  Spoil(*model->fullConfig, GetParam().Spoil);
  EXPECT_EQ(Update(), Results{false});
  // Back on 1.0.0, not on 1.0.1: once the full package has failed, the earlier download is gone
  // too.
  ExpectToRunOn(0);
  EXPECT_FALSE(ResBundleManager::CheckResBundleExist("only1.quab"));
  EXPECT_THAT(ListFiles(root, Depth::AllLevels), testing::IsEmpty());
  EXPECT_FALSE(FileExists(model->DOWNLOAD_FOLDER + "inc_resource.zip"));
}

// The assembly fault puts a folder where the file would be moved to. The foreign database claims
// 2000000, while the installed game is 1.0.0, that is 1000000.
const Fault kFullFaults[] = {
    {"HalfUnpacked", BlockUnpacking},
    {"AssemblyCannotBeMoved",
     [](FileTree& package) { package["vivaVived/AssemblyFile"] = package["AssemblyFolder/AssemblyFile/below"] = {}; }},
    {"WithoutADatabase", [](FileTree& package) { package.erase(RQTool::Layout::kDatabase); }},
    {"DatabaseOfAnotherBase",
     [](FileTree& package) { package[RQTool::Layout::kDatabase] = RQTool::Scrambled("ResourceVersion=2000000\n\n"); }},
};
INSTANTIATE_TEST_SUITE_P(, SpoiltFullPackage, testing::ValuesIn(kFullFaults), NameOf);

TEST(PatchList, TakesOnlyDistinctPathsBelowTheRoot) {
  // Empty lines are skipped, a backslash separates like a slash, and a/b/../c shrinks to a/c.
  // Fields after the third are ignored, and the patch's path is the file's with _b added.
  const PatchList list = PatchList::Parse({"", "a\\b/../c|11|22|more", ""}, "/root/");
  EXPECT_THAT(list.RelativePaths, ElementsAre("a/c"));
  EXPECT_THAT(list.Patches, ElementsAre("/root/a/c_b"));
  EXPECT_THAT(list.NewCrcs, ElementsAre("22"));

  // The valid first line makes ./a a duplicate once it is normalized. Other lines are absolute,
  // climb out, name the root itself, have no path or lack a field. One bad line rejects the whole
  // list.
  for (const char* line : {"/etc/x|1|2", "x/../../y|1|2", "..\\y|1|2", ".|1|2", "|1|2", "x|1", "./a|1|2", "a_n|1|2"}) {
    EXPECT_THROW(PatchList::Parse({"a|1|2", line}, "/root/"), FormatError) << line;
  }
}

TEST(VersionDownloadController, TellsItsStateFromTheSizesWithoutOverflow) {
  const auto model = VersionUpdateModel::Instance();
  const auto controller = New<VersionDownloadController>();
  // The download runs while the done and failed counts stay below the total: 4 + 5 < 10. At 4 + 6
  // = 10 it has ended with failures. Added in 32 bits, INT32_MAX twice would wrap to -2 and look
  // like a download under way.
  const struct {
    int32_t Total, Done, Failed;
    bool IsDownloading, HasFailed;
  } cases[] = {{0, 0, 0, false, false},
               {10, 4, 5, true, false},
               {10, 4, 6, false, true},
               {10, 10, 0, false, false},
               {10, INT32_MAX, INT32_MAX, false, false}};
  for (const auto& [total, done, failed, is_downloading, has_failed] : cases) {
    model->SetTotalFileCount(total);
    model->SetSuccFileCount(done);
    model->SetErrorFileCount(failed);
    EXPECT_EQ(controller->isDownloading(), is_downloading) << done;
    EXPECT_EQ(controller->isErrorCompleted(), has_failed) << done;
  }
}

TEST(VersionDownloadController, LooksItsPackageUpInTheForcedResourceTable) {
  const auto controller = New<VersionDownloadController>();
  controller->SetVersionNumber(VersionInfo::ParseVersion("301.2.3"));
  EXPECT_EQ(controller->versionNumber(), 310);
  controller->SetVersionNumber(VersionInfo::ParseVersion("1.2.3"));
  EXPECT_EQ(controller->versionNumber(), 10);

  RQAssetDatabase::Instance()->ResourceVersion = 500;
  // The controller's number is 10 here. The empty and the three-part entries are passed over, and
  // 501 exceeds the resource version 500, which settles it although 10:1 follows. Below, 10:500
  // fails because equal is not enough, and 11:900 belongs to another number.
  EXPECT_TRUE(controller->CheckResourceCRC("9:900,,10:1:2,10:501,10:1"));
  for (const char* table : {"", "10", "10:500", "11:900"}) EXPECT_FALSE(controller->CheckResourceCRC(table)) << table;
  EXPECT_EQ(controller->FindForceResourceVersion(), -1.0f);
  EXPECT_THROW(controller->CheckResourceCRC("10:x"), FormatError);
}

}  // namespace
}  // namespace RQFrame
