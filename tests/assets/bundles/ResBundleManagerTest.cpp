/*
 * Tests the static bundle table: how requests count on a bundle and its dependencies, how pending
 * loads move on frame by frame, and how operations waiting on them succeed or fail. The fixture's
 * content refers from one bundle to the next, so a load of top.quab pulls in the other two.
 * Failures are provoked by renaming a bundle's file or by taking entries away while an operation
 * is under way. Later tests cover how names become paths, missing bundle handlers, load-all
 * requests and language variants.
 */
#include <gmock/gmock.h>

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/RQAssetDatabase.h"
#include "assets/handles/LoadedBundleAsset.h"
#include "assets/handles/ResourceVariante.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "engine/content/TextData.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/RQUtil.h"
#include "support/LogCapture.h"
#include "support/systems/AssetSystem.h"
#include "tools/pack/FileTree.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;
using Table = ResBundleManager;

/// top -> middle -> art.
class ResBundleManagerTest : public Test {
 protected:
  // The entry is dereferenced unchecked, so call this only for a bundle that has finished loading.
  static int CountOf(const std::string& name) {
    std::optional<std::string> error;
    return Table::GetLoadedResBundleInternal(name, error)->m_ReferencedCount;
  }

  // Renaming leaves the table's knowledge of the bundle intact, so a load is still attempted and
  // misses the file. Show undoes it.
  static void Hide(const std::string& name) {
    MoveFile(Table::GetResBundleUrl(name), Table::GetResBundleUrl(name) + "_");
  }
  static void Show(const std::string& name) {
    MoveFile(Table::GetResBundleUrl(name) + "_", Table::GetResBundleUrl(name));
  }

  static std::shared_ptr<ResBundleLoadAssetOperation> LoadTop() {
    return Table::LoadAssetAsync("top.quab", "Top", ClassOf<SceneObject>());
  }

  // The "@bundle/asset" references create the dependencies; nothing else declares them.
  AssetSystem system_{{"bundles/top.quab/Top.template.json", R"({"use": "@middle.quab/Middle"})"},
                      {"bundles/middle.quab/Middle.template.json", R"({"Image": {"Sprite": "@art.quab/Coin"}})"},
                      {"bundles/art.quab/Coin.shapes", R"({"Size": [4, 4], "Shapes": [{}]})"},
                      {"bundles/art.quab_zh/Coin_zh.txt", ""}};
  LogCapture log_;
};

TEST_F(ResBundleManagerTest, CountsRequestsWhilePendingAndNeverReleasesBelowOne) {
  // All three requests come before any frame has run, so they share one pending load, yet each is
  // counted and passed on to the dependency.
  for (int request = 0; request < 3; ++request) Table::LoadResBundle("middle.quab");
  EXPECT_FALSE(Table::GetLoadedResBundle("middle.quab"));
  RunFrames();
  EXPECT_THAT(std::pair(CountOf("middle.quab"), CountOf("art.quab")), Pair(3, 3));

  Table::LoadResBundle("middle.quab");
  EXPECT_THAT(std::pair(CountOf("middle.quab"), CountOf("art.quab")), Pair(4, 4));
  // Six releases against a count of 4 stop at 1, for the dependency as well.
  for (int release = 0; release < 6; ++release) Table::UnloadResBundle("middle.quab");
  EXPECT_THAT(std::pair(CountOf("middle.quab"), CountOf("art.quab")), Pair(1, 1));
}

TEST_F(ResBundleManagerTest, AFailedDependencyFailsTheLoadUntilANewRequestFindsIt) {
  Hide("art.quab");
  const auto failed = LoadTop();
  ASSERT_TRUE(RunToEnd(failed));
  // Four misses are the first attempt and three retries. After them comes one last attempt within
  // the call, which logs the "Not Exists" line.
  EXPECT_EQ(log_.Count("load resbundle art.quab is null"), 4);
  EXPECT_EQ(log_.Count("RetryLoad localUrl:"), 3);
  EXPECT_EQ(log_.Count("[LoadedResBundle]Update Not Exists filePath:"), 1);

  std::optional<std::string> error;
  // The public getter also requires the dependencies and explains a refusal in error. The internal
  // one looks at the bundle alone, and top.quab itself did load.
  EXPECT_FALSE(Table::GetLoadedResBundle("top.quab", error));
  EXPECT_EQ(error, " resbundle null... ");
  EXPECT_TRUE(Table::GetLoadedResBundleInternal("top.quab", error));

  // This one came as a dependency, and has had no list of its own.
  const auto middle = Table::LoadAssetAsync("middle.quab", "Middle", ClassOf<SceneObject>());
  ASSERT_TRUE(RunToEnd(middle));
  EXPECT_TRUE(middle->HasFailed());

  Show("art.quab");
  const auto again = LoadTop();
  ASSERT_TRUE(RunToEnd(again));
  EXPECT_TRUE(again->GetAsset<SceneObject>());
  // An operation that has failed stays failed, even though the same load now succeeds. Callers
  // have to start a new one.
  EXPECT_FALSE(failed->Update() || failed->GetAsset());
}

TEST_F(ResBundleManagerTest, TheLoadWithinTheCallIsTheLastResort) {
  Hide("art.quab");
  Table::LoadResBundle("art.quab");
  RunFrames(3);
  // Once the last retry has come back empty-handed.
  FrameLoop::Post([] { Show("art.quab"); });
  RunFrames();
  EXPECT_TRUE(Table::GetLoadedResBundle("art.quab"));
  // Only this line shows that the bundle came from the last attempt and not from a retry.
  EXPECT_TRUE(log_.Contains("[LoadedResBundle]Update Exists filePath:"));
}

TEST_F(ResBundleManagerTest, AnOperationFailsWhenItsBundleIsTakenAway) {
  // In turn: dropping a dependency's state, dropping the bundle itself, dropping everything, and
  // destroying the bundle object while its table entry remains.
  const std::function<void()> removals[] = {
      [] { Table::ClearLoadedState({"art.quab"}); },
      [] { Table::ClearLoadedBundle("top.quab"); },
      [] { Table::UnloadAllResBundle(); },
      [] { DestroyNow(Table::GetLoadedResBundle("top.quab")->m_ResBundle); },
  };
  for (const auto& remove : removals) {
    // A full load first shows that the previous removal did no lasting harm. It also makes sure
    // that top.quab is in the table, which the last removal relies on.
    const auto sound = LoadTop();
    ASSERT_TRUE(RunToEnd(sound));
    EXPECT_TRUE(sound->GetAsset());

    // Everything is already loaded here, so the operation has had no frame yet when its bundle
    // disappears.
    const auto operation = LoadTop();
    remove();
    RunFrames();
    EXPECT_TRUE(operation->IsDone() && operation->HasFailed());
  }
  EXPECT_TRUE(log_.Contains("load bundle is null ...top.quab :Top;loaderr:"));
}

TEST_F(ResBundleManagerTest, EitherManifestWillDoAndNoneMeansNoDependencies) {
  Build::MicroPackageMode = false;
  Table::ResBundleManifestObject = nullptr;
  // With the first manifest gone, the external one answers. The list includes indirect
  // dependencies: top.quab names only middle.quab, but art.quab is there too.
  EXPECT_THAT(Table::GetResBundleDependencies("top.quab"), Optional(ElementsAre("middle.quab", "art.quab")));

  const EngineLogCapture console;
  Table::ResBundleManifestObjectExternal = nullptr;
  // No manifest gives an empty optional, which differs from a list without entries, and a console
  // message.
  EXPECT_FALSE(Table::GetResBundleDependencies("top.quab"));
  EXPECT_THAT(console.Messages(), ElementsAre(HasSubstr("Please initialize ResBundleManifest")));
}

TEST_F(ResBundleManagerTest, ANameThatTheUpdateDoesNotListMayBeALooseFileOrAFullPath) {
  Build::MicroPackageMode = false;
  const std::string loose = Table::EXTERNAL_FOLDER() + RQUtil::toEncryptNameWithSubName("loose.quab");
  WriteFiles("/", {{loose, ""}});

  BundleLocation location;
  // The plain name is looked up under its encrypted file name and reported as External. The full
  // path comes back unchanged and counts as Internal, although it is the same file.
  EXPECT_EQ(Table::GetResBundleUrl("loose.quab", location), loose);
  EXPECT_EQ(location, BundleLocation::External);
  EXPECT_EQ(Table::GetResBundleUrl(loose, location), loose);
  EXPECT_EQ(location, BundleLocation::Internal);

  // Neither from the working directory nor by climbing out of the download folder and back in.
  const std::string climbing =
      "../" + FileNameOf(FolderOf(Table::EXTERNAL_FOLDER())) + "/" + RQUtil::toEncryptNameWithSubName("loose.quab");
  for (const std::string& relative : {std::filesystem::relative(loose).string(), climbing}) {
    EXPECT_EQ(Table::GetResBundleUrl(relative), Table::GetResBundlePathInPkg(relative)) << relative;
  }
}

TEST_F(ResBundleManagerTest, AMissingBundleHandlerMayUseTheTableAndMayThrow) {
  Build::MicroPackageMode = false;
  // The update lists new.quab, but no such file is written, which makes the bundle known and
  // missing. The list must be on disk before LoadExternal reads it.
  const Bytes update = RQTool::Scrambled("1000001\n\nnew.quab|1\n\n");
  WriteFiles("/", {{GameEnvironment::AssetConfigPath(), std::string(AsText(update))}});
  RQAssetDatabase::Instance()->LoadExternal();

  // The handler removes the very entry being reported and adds another, so the table must not hold
  // on to an entry across this call.
  Table::NotifyMissingBundle += [](const std::string&) {
    Table::ClearLoadedState({"new.quab"});
    Table::LoadResBundle("art.quab");
  };
  Table::LoadResBundleInternal("new.quab", false);
  RunFrames(5);
  EXPECT_EQ(Table::BundleMissingTimes(), 2);
  // The entry was cleared by the handler, and nothing may write a pending mark or an error back
  // afterwards.
  EXPECT_FALSE(Table::StatusOf("new.quab").IsPending || Table::StatusOf("new.quab").Error);

  // Added beside the first handler, which still runs. Despite the exception the request must end
  // with "Error" and not remain among the running loads.
  Table::NotifyMissingBundle += [](const std::string&) { throw Error("the game's fault"); };
  std::string result;
  system_.Assets().LoadResBundle("new.quab", [&](const std::string& text) { result = text; });
  RunFrames();
  EXPECT_EQ(result, "Error");
  EXPECT_FALSE(system_.Assets().Loading());
}

TEST_F(ResBundleManagerTest, ALoadAllRequestFillsItsHolderOrReportsTheFailure) {
  for (const std::string bundle : {"art.quab", "absent.quab"}) {
    std::string result;
    const auto holder = std::make_shared<LoadedBundleAsset>(bundle);
    // The request comes from a pool and is driven by hand: set up, attach the callback, load,
    // report, dispose. The result and holder are kept outside it, as they are read after Dispose.
    const auto request = ResBundleLoadAllRequest::FromPool();
    request->SetUp(bundle, "ignored", holder);
    request->CB += [&](const std::string& text) { result = text; };
    request->mLoadOperation = request->RequestLoad();
    ASSERT_TRUE(RunToEnd(request->mLoadOperation));
    // Called for the absent bundle as well: this step inspects the operation and reports "Error"
    // if it failed.
    request->OnLoadSuccessful();
    request->Dispose();

    EXPECT_EQ(result, bundle == "art.quab" ? bundle : "Error");
    // One .shapes file yields both a sprite and a texture under the same name.
    EXPECT_EQ(holder->GetAsset<Sprite>("Coin") && holder->GetAsset<Texture2D>("Coin"), bundle == "art.quab");
    EXPECT_FALSE(holder->GetAsset<Texture>("Coin")) << "the class must match exactly";
  }
}

TEST_F(ResBundleManagerTest, AVariantIsChosenOnlyWhereItExists) {
  std::string bundle = "art.quab", asset = "Coin", other = "top.quab";
  EXPECT_FALSE(ResourceVariante::CheckAssetVariante(bundle, asset));
  ResourceVariante::SetVarianteName("_zh");
  EXPECT_FALSE(ResourceVariante::CheckAssetVariante(other, asset));
  // On success both arguments are rewritten to the variant's names; on failure they stay as they
  // were, so asset is still "Coin" after the check on top.quab. The load below proves the rewrite,
  // since only the _zh bundle holds a text.
  EXPECT_TRUE(ResourceVariante::CheckAssetVariante(bundle, asset));
  EXPECT_TRUE(system_.Load<TextData>(bundle, asset));
}

}  // namespace
}  // namespace RQFrame
