/*
 * Drives the asset loading helpers against small bundles declared as path and text. A test starts
 * loads, lets FinishLoads carry the pending ones to their end, and compares what the callbacks
 * appended to events_ in order. Reference counts and cache lookups then show who still holds a
 * handle. Most loads are tied to an owner component, whose destruction gives back what it
 * retained. The shader test builds its own system over the checkout's content instead of using the
 * fixture.
 */
#include <gmock/gmock.h>

#include "actions/Actions.h"
#include "actions/RQActionBehaviour.h"
#include "assets/ResourceUtil.h"
#include "assets/bundles/ResBundleManager.h"
#include "assets/database/RQAssetDatabase.h"
#include "assets/service/ShaderManager.h"
#include "base/reflection/Type.h"
#include "base/text/Format.h"
#include "engine/content/TextData.h"
#include "engine/graphics/materials/ShaderVariantSet.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "environment/VersionConfigManager.h"
#include "support/LogCapture.h"
#include "support/systems/AssetSystem.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;

constexpr char kProps[] = "props.quab";

// No asset system has been set up, so each helper must return empty by itself. The callback passed
// to LoadAsset must not run at all, not even with an empty result.
TEST(ResourceUtilWithoutServiceTest, EverythingGivesNothing) {
  EXPECT_FALSE(ResourceUtil::LoadTextDataAssetToReleaseList("a|b", nullptr, nullptr));
  EXPECT_FALSE(ResourceUtil::LoadAssetToCacheSync("a", "b"));
  EXPECT_FALSE(ResourceUtil::GetAsset<TextData>("a", "b") || ResourceUtil::isResBundleExist("a"));
  ResourceUtil::LoadAsset("a", nullptr, [](const auto&) { ADD_FAILURE(); }, "b");
}

class ResourceUtilTest : public Test {
 protected:
  /// Notes the class of what came.
  template <class T>
  AssetLoadCallback<T> Note() {
    // The text is recorded only when no asset came, so a failure shows up in events_ as its
    // message and a success as its class name. The lambda holds the fixture's this pointer and
    // must not outlive the test.
    return [this](const std::shared_ptr<T>& asset, const std::string& text) {
      events_.push_back(asset ? asset->GetClass().Name() : text);
    };
  }

  AssetSystem system_{{"bundles/config/zone/len.json.quab/LEN.json", "{}"},
                      {"bundles/props.quab/Chest.template.json", "{}"},
                      {"bundles/props.quab/Coin.shapes", R"({"Size": [4, 4], "Shapes": [{}]})"},
                      {"bundles/props.quab/Sheet.shapes",
                       R"({"Size": [8, 4], "Shapes": [{}], "Sprites": [{"Name": "Left", "Area": [0, 0, 4, 4]}]})"},
                      {"bundles/props.quab/Tile.json",
                       R"({"class": "Mesh", "Positions": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "Triangles": [0, 1, 2]})"},
                      {"bundles/props.quab/Words.txt", "words"}};
  // Declared after system_, because members are built in order and the owner has to be spawned
  // into a running system.
  Handle<RQBehaviour> owner_ = Spawn<RQBehaviour>("Owner");
  std::vector<std::string> events_;
  LogCapture log_;
};

TEST_F(ResourceUtilTest, AnOwnerHoldsItsHandlesAndOnlyThoseOfAsynchronousLoadsAreCached) {
  const auto texture = ResourceUtil::LoadTextureAssetToReleaseList("props.quab|Coin", Note<Texture2D>(), owner_.Get());
  // Without the "|asset" part there is nothing to load. The failure is reported during the call,
  // which is why "path empty" comes before the texture's event.
  EXPECT_FALSE(ResourceUtil::LoadTextureAssetToReleaseList("props.quab", Note<Texture2D>(), owner_.Get()));
  // The load has been requested but not finished, so the lookup gives nothing and logs the path.
  EXPECT_FALSE(ResourceUtil::GetAsset<Texture2D>(kProps, "Coin"));
  EXPECT_TRUE(log_.Contains("props.quab|Coin, is not loaded."));
  system_.FinishLoads();
  const auto words = ResourceUtil::LoadTextDataAssetToReleaseListSync("props.quab|Words", owner_.Get());

  EXPECT_THAT(events_, ElementsAre("path empty", "Texture2D"));
  EXPECT_EQ(ResourceUtil::GetAssetByPathAndNameObject("props.quab|Words"), words);
  // The size in memory is that of the text: "words" has 5 bytes.
  EXPECT_EQ(words->AssetDesc()->MemorySize, 5);
  EXPECT_EQ(words->RefName, "Owner");
  DestroyNow(owner_);
  // The texture was loaded asynchronously and stays available without its owner. The text was
  // loaded synchronously, was held by the owner alone, and is unloaded with it.
  EXPECT_TRUE(ResourceUtil::GetAsset<Texture2D>(kProps, "Coin"));
  EXPECT_FALSE(words->IsLoaded());
}

TEST_F(ResourceUtilTest, TheSharedCacheKeepsTheLastFifty) {
  system_.Load<SceneObject>(kProps, "Chest");
  const auto oldest = ResourceUtil::LoadAssetToCacheSync(kProps, "Words");
  const auto removed = ResourceUtil::LoadSpriteAssetToCache(kProps, "Coin", nullptr);
  // The cache accounts for one of the two counts, as removal brings it down to 1.
  EXPECT_EQ(removed->RefCount, 2);
  ResourceUtil::RemoveAssetFromCache(removed);
  EXPECT_EQ(removed->RefCount, 1);

  // With Words already cached and Coin taken out again, 49 more entries make exactly 50, so the
  // oldest survives. The next one pushes it out. These names match no asset in the bundle, yet
  // each takes a slot.
  for (int number = 0; number < 49; ++number) ResourceUtil::LoadAssetToCacheSync(kProps, std::to_string(number));
  EXPECT_TRUE(oldest->IsLoaded());
  ResourceUtil::LoadAssetToCacheSync(kProps, "one more");
  EXPECT_FALSE(oldest->IsLoaded());
}

// isResBundleLoaded is not a pure query: on a loaded bundle it leaves m_ReferencedCount at 10.
// Calling it just to look changes when the bundle can be released.
TEST_F(ResourceUtilTest, AskingWhetherABundleIsLoadedSetsItsCount) {
  EXPECT_TRUE(ResourceUtil::isResBundleExist(kProps));
  EXPECT_FALSE(ResourceUtil::isResBundleLoaded(kProps));
  system_.Load<TextData>(kProps, "Words");
  EXPECT_TRUE(ResourceUtil::isResBundleLoaded(kProps));
  EXPECT_EQ(ResBundleManager::GetLoadedResBundle(kProps)->m_ReferencedCount, 10);
}

TEST_F(ResourceUtilTest, TheCompositeLoadPicksATemplateASpriteOrATexture) {
  const uint32_t crc = RQAssetDatabase::Instance()->GetResBundleCRC(kProps, BundleLocation::Auto);
  struct Case {
    std::string Bundle, Asset, Image, Sprite;
    uint32_t Crc;
    std::vector<std::string> Events;
  };
  // The asset wins whenever it exists. Failing that, a named sprite is looked for, and the whole
  // texture is given only if no sprite was named; a missing sprite yields null, not its sheet. An
  // empty asset name gives null even with an image. The download callback follows the null result
  // when the bundle is absent or its CRC differs from the one asked for.
  const Case cases[] = {
      {kProps, "Chest", "Sheet", "Left", crc, {"Chest (Engine.SceneObject)"}},
      {kProps, "Absent", "Sheet", "Left", 0, {"Left (Engine.Sprite)"}},
      {kProps, "Absent", "Sheet", "", 0, {"Sheet (Engine.Texture2D)"}},
      {kProps, "Absent", "Sheet", "Right", 0, {"null"}},
      {kProps, "", "Sheet", "", 0, {"null"}},
      {kProps, "Chest", "", "", crc + 1, {"null", "download"}},
      {"absent.quab", "Chest", "", "", 0, {"null", "download"}},
  };
  const auto note = [&](const auto& result) { events_.push_back(result ? result->ToString() : "null"); };
  for (const Case& load : cases) {
    ResourceUtil::LoadAsset(
        load.Bundle, owner_.Get(), note, load.Asset, load.Image, load.Sprite, [&] { events_.push_back("download"); },
        load.Crc);
    system_.FinishLoads();
    // Emptying events_ while reading it keeps each row's events apart from the next.
    EXPECT_EQ(std::exchange(events_, {}), load.Events);
  }

  // The one count left over is the owner's, from the first row. The second load is still pending
  // when the owner goes, so a final count of 0 shows both that the owner let go and that the late
  // result was not retained for it.
  const auto chest = ResourceUtil::GetAssetByPathAndName(kProps, "Chest");
  EXPECT_EQ(chest->RefCount, 1);
  ResourceUtil::LoadAsset(kProps, owner_.Get(), note, "Chest");
  DestroyNow(owner_);
  system_.FinishLoads();
  EXPECT_EQ(chest->RefCount, 0) << "an owner that has gone retains nothing";
}

// Results arrive in the order of the requests. LEN is asked for as EngineObject but reports its
// real class, TextData, and the failed load passes the bundle name as its text.
TEST_F(ResourceUtilTest, AComponentLoadsEachKindOfAsset) {
  owner_->LoadObjectAssetToBehaviour("config/zone/len.json.quab", "LEN", Note<EngineObject>());
  owner_->LoadSpriteAssetToBehaviour(kProps, "Left", Note<Sprite>());
  owner_->LoadSceneObjectAssetToBehaviour(kProps, "Chest", Note<SceneObject>());
  owner_->LoadTextureAssetToBehaviour(kProps, "Coin", Note<Texture2D>());
  owner_->LoadTextDataAssetToBehaviour(kProps, "Absent", Note<TextData>());
  owner_->LoadMeshAssetToBehaviour(kProps, "Tile", Note<Mesh>());
  system_.FinishLoads();
  EXPECT_THAT(events_, ElementsAre("TextData", "Sprite", "SceneObject", "Texture2D", kProps, "Mesh"));
}

TEST_F(ResourceUtilTest, DestroyingAComponentReleasesLastFirstThenCallsBackAndDropsTheLateResult) {
  using namespace RQAction;
  // Lets the test look at the state at the very moment the release list reaches this entry.
  struct Witness : RQObject {
    void Dispose() override { OnDispose(); }
    Engine::Action OnDispose;
  };
  system_.Root()->AddComponent<RQActionBehaviour>();
  const auto mover = SceneObject::Create();
  const auto witness = New<Witness>();

  const auto handle = owner_->LoadTextDataAssetToBehaviour(kProps, "Words", Note<TextData>());
  // The release list now holds the text handle, then the witness, and next the action's node.
  // Releasing in reverse disposes the node first, then the witness, then the handle, and this
  // order is what the two noted states show.
  ExtendReleaseList::addToReleaseListAndRetain(owner_.Get(), witness);
  const auto node = owner_->RunAction(mover, New<CCRepeatForever>(New<CCMoveBy>(1, CCPoint(32, 0))), true);
  const auto note_state = [&] {
    events_.push_back(Concat("node gone ", node->IsDisposed(), ", count ", handle->RefCount));
  };
  // Set only now because note_state refers to handle and node, which had to exist first.
  witness->OnDispose = note_state;
  owner_->AddDestroyCall(note_state);
  RunFrames(2);
  // If the load had already finished, the rest of the test would prove nothing about late results.
  ASSERT_FALSE(handle->IsLoaded());

  DestroyNow(owner_);
  const float stopped_at = mover->GetTransform()->LocalPosition().x;
  system_.FinishLoads();
  // The witness sees the handle still retained (2), while the destroy call runs after the whole
  // list and sees 1. No "TextData" follows: the load does finish, but its callback is dropped with
  // the owner.
  EXPECT_THAT(events_, ElementsAre("node gone True, count 2", "node gone True, count 1"));
  EXPECT_TRUE(handle->IsLoaded());
  // Shows that the endless move really ran, so that standing still afterwards means it was
  // stopped.
  EXPECT_GT(stopped_at, 0);
  EXPECT_EQ(mover->GetTransform()->LocalPosition().x, stopped_at);
}

TEST_F(ResourceUtilTest, ConfigurationTextsComeFromTheirOwnBundles) {
  const auto note = [&](const std::optional<std::string>& text) { events_.push_back(text.value_or("none")); };
  // Folder and lower-cased name select the bundle: "zone/" and "LEN" lead to
  // config/zone/len.json.quab. Without the folder there is no such bundle, and the callback gets
  // an empty optional.
  VersionConfigManager::Instance()->LoadConfig("zone/", "LEN", note);
  ASSERT_TRUE(RunToEnd(VersionConfigManager::Instance()->LoadConfigAsync("LEN", note)));
  EXPECT_THAT(events_, ElementsAre("{}", "none"));
}

TEST(ShaderManagerTest, StartsOverTheGamesContentAndKeepsAListAndVariants) {
  // shaders.quab is not declared here, so it has to come from the checkout that serves as the
  // base.
  const AssetSystem system(
      {{"bundles/warm.quab/List.template.json", R"({"ShaderList": {"ShaderLst": ["@shaders.quab/Additive Mask"]}})"},
       {"bundles/warm.quab/Variants.json",
        R"({"class": "ShaderVariantSet", "Variants": [{"Shader": "@shaders.quab/Additive Mask"}]})"}},
      AssetSystem::Base::Checkout);
  const EngineLogCapture console;
  const auto shaders = system.AddService<ShaderManager>();
  EXPECT_TRUE(ResourceUtil::GetAsset<Shader>("shaders.quab", "Additive Mask"));

  system.Assets().LoadAsset<SceneObject>("warm.quab", "List",
                                         Bind(shaders, &ShaderManager::OnShaderSceneObjectLoadEnd));
  const auto variants = system.Assets().LoadAsset<ShaderVariantSet>(
      "warm.quab", "Variants", Bind(shaders, &ShaderManager::OnShaderVariantSetLoadEnd));
  system.FinishLoads();
  // Replacing the scene checks that the loaded shader list outlives the scene in which it was
  // created.
  Scene::Open("Next", SceneMode::Replace);

  EXPECT_THAT(Scene::FindFirst<ShaderList>()->ShaderLst, ElementsAre(NotNull()));
  EXPECT_TRUE(variants->GetAsset<ShaderVariantSet>()->IsWarmedUp());
  EXPECT_THAT(console.Messages(), IsEmpty());
}

}  // namespace
}  // namespace RQFrame
