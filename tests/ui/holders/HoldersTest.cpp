/*
 * Tests the components that hold references for a template: lists of objects, sprites and images,
 * and a language key. The scenes are built from JSON, whose strings resolve to objects, components
 * or assets, and the holders are then asked for what they kept. One test also follows the lifetime
 * of listed assets through explicit unloads.
 */
#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "engine/bundles/UnusedAssets.h"
#include "engine/content/TextData.h"
#include "engine/graphics/textures/Texture2D.h"
#include "foundation/scene/RQBehaviour.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "ui/holders/ImageLists.h"
#include "ui/holders/ObjectList.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;

class Translator : public RQBehaviour {};
// The class sits in an unnamed namespace, so the registered name is what code elsewhere can find
// it by.
RQ_CLASS(Translator, RQBehaviour).Named("RQFrame.LanguageExt");

TEST(HoldersTest, KeepWhatTheirTemplateNames) {
  const auto root = InstantiateJson(R"({
    "ObjectList": {"ObjectLst": [null, "Gone/Icon", "icon", "Icon", "@engine/White"]},
    "SpriteList": {"SpriteLst": ["@ui/common.quab/circle"]},
    "UiImageList": {"ImgList": [{"Img": "Icon", "AssetName": "gem"}]},
    "children": {"Gone": {"children": {"Icon": {}}}, "icon": {}, "Icon": {"Image": {}}}})");
  // The destroyed Icon stands before the live one in the list, so a lookup by name has to pass
  // over it.
  DestroyNow(At<Transform>(root, "Gone")->GetSceneObject());
  const auto icon = At<Image>(root, "Icon");
  EXPECT_EQ(root->GetComponent<UiImageList>()->ImgList.at(0).Img, icon);
  EXPECT_EQ(root->GetComponent<SpriteList>()->ToArray().at(0)->Name(), "circle");

  const EngineLogCapture console;
  const auto list = root->GetComponent<ObjectList>();
  // Null and destroyed entries keep their places, so all five are counted.
  EXPECT_EQ(list->toArrayList().size(), 5u);
  EXPECT_EQ(list->Get<SceneObject>("Icon"), icon->GetSceneObject());
  EXPECT_EQ(list->Get<Texture>(Texture2D::White()->Name()), Texture2D::White().get());
  // A name that is found with the wrong type gives null and logs two messages; an unknown name
  // gives null and logs one. Names are matched by case.
  EXPECT_FALSE(list->Get<Texture>("Icon"));
  EXPECT_FALSE(list->Get<Texture>("ICON"));
  EXPECT_THAT(console.Messages(), ElementsAre("can not convert to asset type: Texture",
                                              StartsWith("asset obj is: Icon"), "not find asset in ObjectList: ICON"));
}

TEST(HoldersTest, ListedAssetsAreInUseForAsLongAsTheirHolderLives) {
  const auto bundle = OpenBundle(
      "shop", {{"Terms.txt", "No refunds"}, {"Shop.template.json", R"({"ObjectList": {"ObjectLst": ["@shop/Terms"]},
                                                                     "ObjectArray": {"array": [{"class": "Material"}]}})"}});
  const auto shop = Instantiate(bundle->LoadAsset<SceneObject>("Shop"));
  // At this point the holders alone account for the survival of both assets, since the handles are
  // taken only afterwards.
  UnusedAssets::UnloadNow();
  const auto terms = shop->GetComponent<ObjectList>()->Get<TextData>("Terms");
  const auto written_in_place = shop->GetComponent<ObjectArray>()->array.at(0);
  EXPECT_TRUE(terms && written_in_place);

  Destroy(shop);
  // Destroy takes effect as frames run, so the holder must be gone before the second unload.
  RunFrames();
  UnusedAssets::UnloadNow();
  // The bundle is still open and both handles are still in scope, yet the assets go: neither
  // counts as a use.
  EXPECT_FALSE(terms || written_in_place);
}

TEST(LangUtilsTest, AddsTheGamesComponentWhereThereIsAKey) {
  const auto keyed = InstantiateJson(R"({"LangUtils": {"LangKey": "SHOP.TITLE"}})");
  const auto plain = InstantiateJson(R"({"LangUtils": {}})");
  RunFrames();
  EXPECT_TRUE(keyed->GetComponent<Translator>());
  EXPECT_FALSE(plain->GetComponent<Translator>());
}

}  // namespace
}  // namespace RQFrame
