/*
 * Drives the asset service frame by frame over a small set of bundles and checks handle sharing,
 * load channels, callback order, reference counts, eviction and level loads. The fixture builds an
 * AssetSystem from Content(), and callbacks made by Note() append to the shared calls_ list, whose
 * order many tests compare. An asynchronous request advances while frames run, so a test places
 * its requests, steps with RunFrames, RunUntil or FinishLoads, and then looks at calls_, log_ and
 * the handles.
 */
#include <gmock/gmock.h>

#include "assets/bundles/ResBundleManager.h"
#include "assets/caches/AssetCache.h"
#include "assets/handles/LoadedAssetContainer.h"
#include "assets/service/AssetService.h"
#include "assets/service/AssetsReferenceService.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/bundles/UnusedAssets.h"
#include "engine/content/TextData.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "support/LogCapture.h"
#include "support/systems/AssetSystem.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;

constexpr char kTexts[] = "texts.quab";

std::string Numbered(int number) { return Concat("T", number); }

Files Content() {
  // The "@art.quab/Coin" reference makes art.quab a dependency of card.quab, which the reference
  // count test relies on.
  Files files = {{"bundles/card.quab/Card.template.json", R"({"Image": {"Sprite": "@art.quab/Coin"}})"},
                 {"bundles/art.quab/Coin.shapes", R"({"Size": [4, 4], "Shapes": [{}]})"},
                 {"bundles/scene/town/town.scene.json", R"({"children": {"Church": {}}})"}};
  for (int number = 0; number < 150; ++number)
    files["bundles/texts.quab/" + Numbered(number) + ".txt"] = Numbered(number);
  return files;
}

class AssetServiceTest : public Test {
 protected:
  /// Notes `label` with the text that came, or "null".
  AssetLoadCallback<TextData> Note(std::string label = "") {
    return [this, label](const std::shared_ptr<TextData>& data, const std::string&) {
      calls_.push_back(label + (data ? data->Text() : "null"));
    };
  }

  std::shared_ptr<LoadedAsset> Load(int number, std::string label = "") {
    return assets_.LoadAsset(kTexts, Numbered(number), Note(label));
  }

  // Needs a handle with a LoadRequest; one filled by a synchronous load can have none, as
  // AHandleThatTheCacheRefilledCanBeJoined shows.
  static bool IsInFlight(const std::shared_ptr<LoadedAsset>& handle) { return !!handle->LoadRequest->mLoadOperation; }
  // The bundle must be loaded: the look-up gives null for one that is not, and the result is
  // dereferenced here.
  static int CountOf(const std::string& bundle) {
    return ResBundleManager::GetLoadedResBundle(bundle)->m_ReferencedCount;
  }

  AssetSystem system_{Content()};
  AssetService& assets_ = system_.Assets();
  std::vector<std::string> calls_;
  LogCapture log_;
};

// Two hundred calls ask for 130 different texts: 30 in the background, 100 in the queue, and 70 of
// the queued ones again. The repeats must join the existing handles and start no loads of their
// own.
TEST_F(AssetServiceTest, TwoHundredMixedLoadsShareHandlesAndKeepToTheirChannels) {
  std::vector<std::shared_ptr<LoadedAsset>> queued, background;
  for (int number = 100; number < 130; ++number) {
    background.push_back(assets_.LoadAssetBackground(kTexts, Numbered(number), Note("background ")));
  }
  for (int number = 0; number < 100; ++number) queued.push_back(Load(number, "first "));
  for (int number = 0; number < 70; ++number) EXPECT_EQ(Load(number, "second "), queued[number]);
  EXPECT_THAT(calls_, IsEmpty());

  // Holding the operations keeps them alive, so a freed one's address cannot be reused and make
  // two operations count as one.
  std::set<std::shared_ptr<Object>> operations;
  ptrdiff_t most_in_flight = 0, most_in_background = 0;
  while (assets_.Loading()) {
    RunFrames();
    const auto in_background = std::ranges::count_if(background, IsInFlight);
    most_in_background = std::max(most_in_background, in_background);
    // Background loads are part of this total, so the 64 expected below includes them.
    most_in_flight = std::max(most_in_flight, in_background + std::ranges::count_if(queued, IsInFlight));
    for (const auto& handles : {queued, background}) {
      for (const auto& handle : handles) operations.insert(handle->LoadRequest->mLoadOperation);
    }
  }
  operations.erase(nullptr);

  std::vector<std::string> expected;
  // Number 5 gives "first T5" and "second T5", 80 gives just "first T80", and 110 gives
  // "background T110". Callbacks of one asset come in the order of the calls, and the background
  // comes last although it was asked for first.
  for (int number = 0; number < 130; ++number) {
    expected.push_back((number < 100 ? "first " : "background ") + Numbered(number));
    if (number < 70) expected.push_back("second " + Numbered(number));
  }
  EXPECT_EQ(calls_, expected);
  EXPECT_EQ(most_in_flight, 64);
  EXPECT_EQ(most_in_background, 6);
  EXPECT_EQ(operations.size(), 130u);
}

TEST_F(AssetServiceTest, ALoadedAssetIsDeliveredAtTheNextUpdateWhichMayBeTheLateOne) {
  Load(1, "first ");
  system_.FinishLoads();
  // This callback asks for T1 again before it notes itself. The nested request is not answered
  // inside the call, or its note would stand before "second", yet the one RunFrames() below
  // delivers both.
  assets_.LoadAsset<TextData>(kTexts, "T1", [&](const auto&, const auto&) {
    Load(1, "from a callback ");
    calls_.push_back("second");
  });
  EXPECT_THAT(calls_, ElementsAre("first T1"));
  // Loading() is already false while a delivery is still due, so it cannot tell whether callbacks
  // are outstanding.
  EXPECT_FALSE(assets_.Loading());

  RunFrames();
  EXPECT_THAT(calls_, ElementsAre("first T1", "second", "from a callback T1"));
}

TEST_F(AssetServiceTest, OnlyAnEmptyNameIsAnsweredInsideTheCall) {
  std::string message;
  EXPECT_FALSE(assets_.LoadAsset<TextData>(kTexts, "", [&](const auto&, const auto& text) { message = text; }));
  EXPECT_EQ(message, "path empty");
  // An empty bundle path also gives null. It accounts for the second log line, and the empty asset
  // name for the first.
  EXPECT_FALSE(assets_.LoadAssetSync<TextData>("", "T1"));
  EXPECT_THAT(log_.Lines(), ElementsAre(HasSubstr(" load asset bundle path texts.quab error "), HasSubstr("error T1")));
}

TEST_F(AssetServiceTest, AHeldQueueLetsBackgroundLoadsPassButNotOneThatWasPromoted) {
  assets_.SetLoadConcurrency(false);
  assets_.LoadAssetBackground(kTexts, "T1", Note("background "));
  assets_.LoadAssetBackground(kTexts, "T2", Note("background "));
  Load(3);
  // An ordinary request for T1 moves it from the background to the queue, behind T3. It is then
  // held like T3, and after the release it follows T3 with both its callbacks.
  Load(1, "promoted ");
  RunFrames(10);
  EXPECT_THAT(calls_, ElementsAre("background T2"));
  EXPECT_TRUE(assets_.Loading());

  assets_.SetLoadConcurrency(true);
  system_.FinishLoads();
  EXPECT_THAT(calls_, ElementsAre("background T2", "T3", "background T1", "promoted T1"));
}

TEST_F(AssetServiceTest, CallbacksThatThrowAreCancelledOrHaveLostTheirOwnerDoNotDisturbTheOthers) {
  const auto owner = Spawn<Component>();
  const auto cancelled = Note("cancelled ");
  assets_.LoadAsset<TextData>(kTexts, "T1", [](const auto&, const auto&) { throw Error("a callback's fault"); });
  assets_.LoadAsset<TextData>(kTexts, "T1", Bind(owner, Note("ownerless ")));
  assets_.LoadAsset(kTexts, "T1", cancelled);
  // Joins T1's handle with an unlabelled callback and withdraws the other one from that same
  // handle, so a plain "T1" remains.
  Load(1)->CancelCallback(cancelled);
  Load(2, "disposed ")->Dispose();
  DestroyNow(owner);
  system_.FinishLoads();

  EXPECT_THAT(calls_, ElementsAre("T1"));
  EXPECT_EQ(log_.Count("a callback's fault"), 1);
}

TEST_F(AssetServiceTest, ACallerWithAnotherTypeOrCaseJoinsTheSameLoad) {
  const EngineLogCapture console;
  std::shared_ptr<Image> image;
  std::shared_ptr<SceneObject> card;
  bool has_text = false;
  const auto handle = assets_.LoadAsset<Image>("card.quab", "Card", [&](const auto& got, const auto&) { image = got; });
  // Joins the first request in spite of the other case and type. The difference is logged, but
  // both callers are served: one gets the component, the other the object that carries it.
  assets_.LoadAsset<SceneObject>("card.quab", "CARD", [&](const auto& got, const auto&) { card = got; });
  // Asks for the text under a general type first, so that the Sprite request joins a load of
  // another type. A text is no Sprite, so that caller is not called, not even with null.
  assets_.LoadAsset<EngineObject>(kTexts, "T1");
  assets_.LoadAsset<Sprite>(kTexts, "T1", [&](const auto&, const auto&) { has_text = true; });
  system_.FinishLoads();

  ASSERT_TRUE(image && card);
  EXPECT_EQ(card->GetComponent<Image>(), image.get());
  EXPECT_FALSE(has_text);
  EXPECT_TRUE(log_.Contains(" load asset type error.... path:card.quab name:CARD"));
  EXPECT_TRUE(log_.Contains("was asked for as a Engine.Sprite"));
  EXPECT_THAT(console.Messages(), ElementsAre("[Not match case at GetLoaedAsset] assetName:CARD --- Card"));
}

TEST_F(AssetServiceTest, AFailedLoadGivesNullAndCanBeRepeatedFromItsOwnCallback) {
  const std::string file = ResBundleManager::GetResBundleUrl(kTexts);
  MoveFile(file, file + ".away");
  const auto handle = assets_.LoadAsset<TextData>(kTexts, "T1", [&](const auto& data, const auto& bundle_path) {
    calls_.push_back(Concat(bundle_path, " ", data != nullptr));
    // Puts the file back and asks again while the failure is still being delivered. The retry
    // fills the same handle, which is loaded at the end.
    MoveFile(file + ".away", file);
    Load(1);
  });
  assets_.LoadAsset("card.quab", "Absent", Note());
  system_.FinishLoads();

  EXPECT_THAT(calls_, UnorderedElementsAre("texts.quab False", "null", "T1"));
  EXPECT_TRUE(handle->IsLoaded());
}

TEST_F(AssetServiceTest, ARequestHoldsItsBundleUntilItCompletesAndTheDependenciesUntilItIsDisposed) {
  assets_.LoadResBundle("card.quab");
  system_.FinishLoads();
  const auto handle = assets_.LoadAssetSceneObject("card.quab", "Card", nullptr);
  RunFrames();
  // In flight, the request raises both bundles from 1 to 2. On completion it lets go of card.quab,
  // giving 1 and 2, and Dispose returns art.quab to 1.
  EXPECT_THAT(std::pair(CountOf("card.quab"), CountOf("art.quab")), Pair(2, 2));
  system_.FinishLoads();
  EXPECT_THAT(std::pair(CountOf("card.quab"), CountOf("art.quab")), Pair(1, 2));
  handle->Dispose();
  EXPECT_EQ(CountOf("art.quab"), 1);
}

TEST_F(AssetServiceTest, BundleRequestsReportFailureAndComeBackCleanFromTheirPool) {
  const auto note = [&](const std::string& result) { calls_.push_back(result); };
  const auto first = assets_.LoadResBundle("card.quab", note);
  system_.FinishLoads();
  EXPECT_TRUE(first->Done() && first->AB);

  first->Dispose();
  // A second Dispose must not put the object in the pool twice, or `second` and `withdrawn` would
  // be the same object.
  first->Dispose();
  const auto second = assets_.LoadResBundle("absent.quab", note);
  EXPECT_EQ(second, first);
  const auto withdrawn = assets_.LoadResBundle(kTexts, note);
  EXPECT_NE(withdrawn, first);
  withdrawn->Dispose();
  const auto reused = assets_.LoadResBundle("art.quab", note);
  system_.FinishLoads();

  EXPECT_THAT(calls_, UnorderedElementsAre("card.quab", "Error", "art.quab"));
  EXPECT_FALSE(second->AB);
  EXPECT_EQ(reused->AB->Name(), "art.quab");
  EXPECT_FALSE(ResBundleManager::GetLoadedResBundle(kTexts));
  EXPECT_THROW(reused->AddCallback(Note()), NotSupportedError);
}

TEST_F(AssetServiceTest, ASynchronousLoadNeedsItsBundleAndLeavesAQueuedRequestItsCallbacks) {
  const auto handle = Load(1);
  // The bundle is not loaded yet, so the synchronous call cannot fill the asset. It logs this and
  // gives back the queued handle, whose callback must survive.
  EXPECT_EQ(assets_.LoadTextDataAssetSync(kTexts, "T1"), handle);
  EXPECT_FALSE(handle->IsLoaded());
  EXPECT_TRUE(log_.Contains("[ResBundleManager] asset bundle path texts.quab  not existed in  ResBundleManager"));

  system_.FinishLoads();
  EXPECT_THAT(calls_, ElementsAre("T1"));
  EXPECT_EQ(assets_.LoadTextDataAssetSync(kTexts, "T2")->GetAsset<TextData>()->Text(), "T2");
}

TEST_F(AssetServiceTest, AnObjectFromElsewhereBecomesAnAssetOnce) {
  const auto handle = assets_.AddOtherLoadedAsset(New<TextData>("mine"), "nowhere.quab", "Note");
  // The first object keeps the place: this call gives the same handle and logs a line, and "other"
  // is not delivered.
  EXPECT_EQ(assets_.AddOtherLoadedAsset(New<TextData>("other"), "nowhere.quab", "Note"), handle);
  assets_.LoadAsset("nowhere.quab", "Note", Note());
  RunFrames();

  EXPECT_THAT(calls_, ElementsAre("mine"));
  EXPECT_THAT(log_.Lines(), ElementsAre(" bundlePath :nowhere.quab  exist loaed asset"));
  EXPECT_EQ(AssetService::ToStructString(), "AssetService:1\n\n[0]Bundle:nowhere.quab\n 0)Note\n\n\n");
}

TEST_F(AssetServiceTest, ATypeGivenAtRunTimeChoosesTheAsset) {
  std::shared_ptr<EngineObject> loaded;
  assets_.LoadTypedAssetObject("art.quab", "Coin", ClassOf<Sprite>(), [&](auto& got, auto&) { loaded = got; });
  system_.FinishLoads();
  EXPECT_TRUE(Cast<Sprite>(loaded));
  // A component type is refused here, although LoadAsset<Image> accepts one for the same asset.
  EXPECT_THROW(assets_.LoadTypedAssetObject("card.quab", "Card", ClassOf<Image>(), nullptr), NotSupportedError);
}

// Lifetime.

TEST_F(AssetServiceTest, AnAssetGoesOnceItsOwnerAndTheCacheHaveLetGoWhileARetainedOneStays) {
  const auto owner = Spawn<RQBehaviour>();
  const auto handle = owner->LoadTextDataAssetToBehaviour(kTexts, "T0");
  const auto retained = ResourceUtil::LoadTextDataAssetToReleaseList(kTexts, "T1", nullptr, nullptr);
  system_.FinishLoads();
  const std::weak_ptr<EngineObject> asset = handle->GetAssetObject();
  const auto unload = [&] {
    assets_.RequestUnloadEngineUnusedAsset();
    EXPECT_TRUE(assets_.AssetUnloading());
    ASSERT_TRUE(RunUntil([&] { return !assets_.AssetUnloading(); }));
  };

  DestroyNow(owner);
  unload();
  EXPECT_TRUE(handle->IsLoaded()) << "the cache has it";

  // Forty further requests, T2 to T41, push T0's handle out of the cache. No frame runs before the
  // check, so the requests alone do it. The handle is then unloaded, but the engine object lives
  // on until the next unload.
  for (int number = 2; number < 42; ++number) assets_.LoadAsset<TextData>(kTexts, Numbered(number), nullptr, true);
  EXPECT_FALSE(handle->IsLoaded());
  EXPECT_FALSE(asset.expired());
  unload();
  EXPECT_TRUE(asset.expired());
  EXPECT_EQ(retained->GetAsset<TextData>()->Text(), "T1");
}

TEST_F(AssetServiceTest, ATrimInMidFlightDoesNotKeepTheNextLoadFromEnding) {
  const auto trimmed = Load(1, "trimmed ");
  RunFrames();
  assets_.UnloadUnusedLoadedAsset();
  // The trim has taken the first handle out of use, so this makes a new one. Disposing of the old
  // handle afterwards must not end or block the new load.
  const auto handle = Load(1);
  trimmed->Dispose();
  system_.FinishLoads();

  EXPECT_NE(handle, trimmed);
  EXPECT_TRUE(handle->IsLoaded());
  EXPECT_THAT(calls_, ElementsAre("T1"));
}

TEST_F(AssetServiceTest, AHandleThatTheCacheRefilledCanBeJoined) {
  const auto old = assets_.LoadAsset<TextData>(kTexts, "T1", nullptr, true);
  system_.FinishLoads();
  LoadedAssetContainer::assetCache().Capacity = 1;
  assets_.LoadAsset<TextData>(kTexts, "T2", nullptr, true);
  assets_.UnloadUnusedLoadedAsset();

  const auto refilled = assets_.LoadTextDataAssetSync(kTexts, "T1");
  // The bundle is still loaded, so the synchronous call fills a new handle without a LoadRequest.
  // Joining it must not depend on there being one.
  ASSERT_TRUE(refilled != old && refilled->IsLoaded() && !refilled->LoadRequest);
  Load(1);
  RunFrames();
  EXPECT_THAT(calls_, ElementsAre("T1"));
}

TEST_F(AssetServiceTest, UnloadingUnusedBundlesSparesAHandleThatIsBackInUse) {
  const auto revived = Load(1);
  assets_.LoadResBundle("art.quab");
  assets_.LoadResBundle("art.quab");
  assets_.LoadSpriteAsset("art.quab", "Coin", nullptr);
  system_.FinishLoads();
  revived->Dispose();
  AssetsReferenceService references;
  references.AddAssetRef("chapter", assets_.LoadTextDataAssetSync(kTexts, "T1"));
  // T1 is noted twice under "chapter", yet the RefCount of `revived` is 1 below, so one clear is
  // enough to release it.
  references.AddAssetRef("chapter", revived);

  assets_.UnloadUnusedAssetOrBundle();
  EXPECT_TRUE(revived->IsLoaded());
  EXPECT_EQ(CountOf("art.quab"), 1);
  EXPECT_THAT(AssetService::ToStructString(), StartsWith("AssetService:1\n\n[0]Bundle:texts.quab\n"));

  references.ClearAssetsRef("another");
  EXPECT_EQ(revived->RefCount, 1);
  references.ClearAssetsRef("chapter");
  EXPECT_EQ(revived->RefCount, 0);
  EXPECT_FALSE(revived->IsLoaded());
}

TEST_F(AssetServiceTest, UnloadingUnusedBundlesSparesAHandleThatALookUpTookBackFromTheCache) {
  const auto evicted = assets_.LoadAsset<TextData>(kTexts, "T1", nullptr, true);
  system_.FinishLoads();
  LoadedAssetContainer::assetCache().Capacity = 1;
  assets_.LoadAsset<TextData>(kTexts, "T2", nullptr, true);
  ASSERT_FALSE(evicted->IsLoaded());

  // The look-up alone gives the evicted handle its asset again. Retain then marks it as used, so
  // the unload must leave it.
  ExtendRefCount::Retain(assets_.GetLoadedAsset(kTexts, "T1"));
  ASSERT_TRUE(evicted->IsLoaded());
  assets_.UnloadUnusedAssetOrBundle();
  EXPECT_TRUE(evicted->IsLoaded());
}

TEST_F(AssetServiceTest, TheTearDownForAnUpdateLosesNoChannel) {
  const auto retained = ResourceUtil::LoadTextDataAssetToReleaseList(kTexts, "T0", nullptr, nullptr);
  system_.FinishLoads();
  // Ninety-nine requests are more than the 64 that run at once, so the tear-down meets some in
  // flight and some waiting.
  for (int number = 1; number < 100; ++number) Load(number);
  RunFrames();

  Services::UnloadAllAssetService();
  assets_.UnloadResBundleManager();
  assets_.UnloadAssetService();
  system_.FinishLoads();
  EXPECT_THAT(calls_, IsEmpty());
  EXPECT_FALSE(retained->IsLoaded());

  Load(99);
  system_.FinishLoads();
  EXPECT_THAT(calls_, ElementsAre("T99"));
}

// Levels.

TEST_F(AssetServiceTest, ALevelLoadWaitsForLoadsInFlightAndHoldsTheQueue) {
  const auto old_scenery = SceneObject::Create("Old");
  const auto note_scene = [&](std::string label) -> AssetLoadCallback<TextData> {
    return [&, label](const auto&, const auto&) { calls_.push_back(label + " in " + Scene::Active()->Name()); };
  };
  assets_.LoadAsset(kTexts, "T1", note_scene("in flight"));
  RunFrames();
  assets_.loadLevel("Scene/Town", "TOWN");
  assets_.LoadAsset(kTexts, "T2", note_scene("queued"));
  // Refused with a log line, as is the unload request after it, because a level load is already
  // under way.
  assets_.loadLevel("scene/other", "other");
  assets_.RequestUnloadEngineUnusedAsset();
  EXPECT_FALSE(assets_.AssetUnloading());
  system_.FinishLoads();

  EXPECT_THAT(calls_, ElementsAre("in flight in ", "queued in town"));
  EXPECT_FALSE(old_scenery);
  EXPECT_TRUE(SceneObject::Find("Church") && SceneObject::Find("ResBundleManager"));
  EXPECT_THAT(log_.Lines(), ElementsAre(HasSubstr(" current in level loading... "),
                                        " current loading state can not unload asset.... "));
}

TEST_F(AssetServiceTest, ALevelLoadFromACallbackStartsNoFurtherRequest) {
  std::shared_ptr<LoadedAsset> later;
  assets_.LoadAsset<TextData>(kTexts, "T1", [&](const auto&, const auto&) {
    later = Load(2);
    assets_.loadLevel("scene/town", "town");
  });
  // Stops in the frame of the callback, to see that T2 was not started in the same update behind
  // the level load.
  ASSERT_TRUE(RunUntil([&] { return later != nullptr; }));
  EXPECT_FALSE(IsInFlight(later));
  system_.FinishLoads();
  EXPECT_THAT(calls_, ElementsAre("T2"));
}

TEST_F(AssetServiceTest, ALevelLoadEndsAnUnloadAtAnyStageAndEndsItselfWithoutItsBundle) {
  // Breaks into an unload after 0, 1 and 2 frames, so that rounds can find it at different stages.
  // The level's bundle is absent, so the level load must end by itself as well.
  for (int frames = 0; frames < 3; ++frames) {
    assets_.RequestUnloadEngineUnusedAsset();
    RunFrames(frames);
    ASSERT_TRUE(assets_.AssetUnloading());
    assets_.loadLevel("scene/absent", "absent");
    system_.FinishLoads();
    EXPECT_FALSE(assets_.AssetUnloading());
  }
  EXPECT_EQ(log_.Count("unload of unused assets is in progress"), 1);
}

TEST_F(AssetServiceTest, TheBaseLoaderAddsScenesAndCopiesTemplates) {
  const auto kept = SceneObject::Create("Kept");
  // "Kept" is still there afterwards, so this adds to the scene, where loadLevel removes the old
  // scenery.
  ASSERT_TRUE(RunToEnd(assets_.LoadLevel("scene/town", "town", true, true)));
  ASSERT_TRUE(RunToEnd(assets_.Load("card.quab", "Card")));
  EXPECT_TRUE(kept && SceneObject::Find("Church") && SceneObject::Find("Card(Clone)"));
}

}  // namespace
}  // namespace RQFrame
