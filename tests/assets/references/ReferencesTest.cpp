/*
 * Checks two components that link a scene to assets: AssetContainer, which lists linked objects
 * and loads others on request, and ExternalTemplate, a placeholder that puts a copy of a template
 * below itself. The fixture serves a small bundle from JSON and text, and the tests build nodes
 * from it. Loads end only when FinishLoads or running frames let them, so a test can look at the
 * state before, during and after a load. Reference counts and object counts show who keeps an
 * asset alive.
 */
#include <gmock/gmock.h>

#include "assets/references/AssetContainer.h"
#include "assets/references/ExternalTemplate.h"
#include "base/reflection/Register.h"
#include "engine/content/TextData.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/systems/AssetSystem.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;

class ChestBehaviour : public RQBehaviour {};

// The placeholder looks for a script by name, so the class has to be registered under one that
// fits the Chest template.
RQ_CLASS(ChestBehaviour, RQBehaviour).Named("ChestBehaviour");

class ReferencesTest : public Test {
 protected:
  /// A placeholder for the chest, with further members.
  static Handle<ExternalTemplate> Placeholder(const std::string& members, Handle<Transform> parent = nullptr) {
    // The members are pasted into the ExternalTemplate object, so they must start with a comma.
    // The child First is there so that the copy's place among its siblings can be seen.
    return InstantiateJson(R"({"size": [200, 100], "layer": 5, "children": {"First": {}},
                               "ExternalTemplate": {"AssetPathName": "props.quab|Chest")" +
                               members + "}}",
                           parent)
        ->GetComponent<ExternalTemplate>();
  }

  // Shelf holds the awkward cases on purpose: an entry with three parts, two lists that share the
  // name "loot", and a link to its own child Hook.
  AssetSystem system_{
      {"bundles/props.quab/Chest.template.json",
       R"({"size": [10, 10], "at": [3, 4], "rotation": [0, 0, 30], "scale": 2,
           "children": {"Lid": {"active": false}}})"},
      {"bundles/props.quab/Coin.shapes", R"({"Size": [4, 4], "Shapes": [{}]})"},
      {"bundles/props.quab/Direct.template.json", R"({"ExternalTemplate": {"directTemplate": "@Chest"}})"},
      {"bundles/props.quab/Shelf.template.json", R"({"children": {"Hook": {}}, "AssetContainer": {
          "resBundleList": [["props.quab|Coin|more"], ["props.quab|Coin"], ["props.quab|Chest"]],
          "allTypesAsset": [["loot", ["@Coin", "@Chest"]], ["loot", ["@Words"]], ["own", ["Hook"]]]}})"},
      {"bundles/props.quab/Words.txt", "words"}};
  LogCapture log_;
};

TEST_F(ReferencesTest, AContainerFindsLinkedObjectsByNameIndexAndClass) {
  const auto shelf = Instantiate(system_.Load<SceneObject>("props.quab", "Shelf"))->GetComponent<AssetContainer>();
  EXPECT_EQ(shelf->GetObjectByAssetName("loot", ClassOf<Texture>())->Name(), "Coin");
  EXPECT_EQ(shelf->GetObjectByAssetName("loot", ClassOf<SceneObject>())->Name(), "Chest");
  // Words is in the second "loot" list, which a search by name never reaches; by index it can be
  // found.
  EXPECT_FALSE(shelf->GetObjectByAssetName("loot", ClassOf<TextData>())) << "the first list of a name decides";
  EXPECT_TRUE(shelf->GetObjectByIndex(1, ClassOf<TextData>()));
  // The link leads to the Hook of this copy, not to the one in the template it was made from.
  EXPECT_EQ(shelf->GetTransform()->Find("Hook")->GetSceneObject(), shelf->GetObjectByIndex(2, ClassOf<Object>()).Get());
  for (const int index : {-1, 3}) EXPECT_FALSE(shelf->GetObjectByIndex(index, ClassOf<Object>()));
}

TEST_F(ReferencesTest, AContainerLoadsOnDemandAndHoldsWhatItLoadedUntilItGoes) {
  const auto shelf = Instantiate(system_.Load<SceneObject>("props.quab", "Shelf"))->GetComponent<AssetContainer>();
  std::vector<std::string> arrived;
  const AssetContainer::Callback note = [&](const auto& asset, const auto&) { arrived.push_back(asset->ToString()); };

  // None of these four requests starts a load: the first entry has a part too many, a Texture is
  // not loaded this way, and the last two name no entry.
  EXPECT_FALSE(shelf->LoadAssetByIndex(0, note, ClassOf<Sprite>()));
  EXPECT_FALSE(shelf->LoadAssetByIndex(1, note, ClassOf<Texture>()));
  EXPECT_FALSE(shelf->LoadAssetByIndex(-1, note, ClassOf<Sprite>()));
  EXPECT_FALSE(shelf->LoadAssetByAssetName("Gem", note, ClassOf<Sprite>()));
  EXPECT_EQ(log_.Count(" item == null "), 2);

  const auto coin = shelf->LoadAssetByAssetName("Coin", note, ClassOf<Sprite>());
  system_.FinishLoads();
  // The shelf holds one of these two references and gives it back when it is destroyed, which
  // leaves 1 below.
  EXPECT_EQ(coin->RefCount, 2);

  // This load is still running when the shelf goes, so its callback must never be called: only the
  // Coin arrives.
  shelf->LoadAssetByIndex(2, note, ClassOf<SceneObject>());
  DestroyNow(shelf);
  system_.FinishLoads();
  EXPECT_THAT(arrived, ElementsAre("Coin (Engine.Sprite)"));
  EXPECT_EQ(coin->RefCount, 1);
}

TEST_F(ReferencesTest, AContainerThatListsItsOwnNodeGoesWithIt) {
  const std::string json = R"({"AssetContainer": {"allTypesAsset": [["own", ["."]]]}})";
  // The container's list points at the node that owns it. Were that link an owning one, the
  // template would keep itself alive and not expire here.
  const std::weak_ptr<SceneObject> template_root = TemplateFromJson(json);
  EXPECT_TRUE(template_root.expired());

  const size_t before = EngineObject::Count();
  const auto own = InstantiateJson(json);
  EXPECT_EQ(own->GetComponent<AssetContainer>()->GetObjectByAssetName("own", ClassOf<SceneObject>()).Get(), own.Get());
  Destroy(own);
  // The object count must return to its starting value, which shows that the copy made from the
  // same JSON leaves nothing behind either.
  RunFrames(2);
  EXPECT_EQ(EngineObject::Count(), before);
}

TEST_F(ReferencesTest, EachPriorityLoadsAtItsOwnTimeAndPollingMakesOneCopy) {
  const auto direct = Instantiate(system_.Load<SceneObject>("props.quab", "Direct"))->GetComponent<ExternalTemplate>();
  // A direct template needs no load, so its copy is there at once.
  EXPECT_TRUE(direct->GetLoadedInstance());

  const auto on_demand = Placeholder(R"(, "loadPriority": -1)");
  const auto deferred = Placeholder(R"(, "loadPriority": 5)");
  // Neither -1 nor 5 starts a load right away. This has to be checked before the next placeholder,
  // whose default priority loads immediately.
  EXPECT_FALSE(system_.Assets().Loading());
  const auto at_once = Placeholder("");
  EXPECT_TRUE(system_.Assets().Loading());
  system_.FinishLoads();
  EXPECT_TRUE(at_once->GetLoadedInstance() && deferred->GetLoadedInstance() && !on_demand->GetLoadedInstance());

  // The first call starts the load and finds nothing yet; the polling below repeats it while the
  // load runs. Two children, First and one Chest, show that the repeated calls made no further
  // copies.
  on_demand->instance();
  ASSERT_TRUE(RunUntil([&] { return bool(on_demand->instance()); }));
  system_.FinishLoads();
  EXPECT_EQ(on_demand->GetTransform()->ChildCount(), 2);

  // An explicit LoadTemplate does add another copy, and DestroyTemplate takes away just one.
  on_demand->LoadTemplate();
  system_.FinishLoads();
  EXPECT_EQ(on_demand->GetTransform()->ChildCount(), 3);
  on_demand->DestroyTemplate();
  EXPECT_EQ(on_demand->GetTransform()->ChildCount(), 2);
}

TEST_F(ReferencesTest, TheCopyGetsItsNameScriptLayerAndPlace) {
  const auto plain = Placeholder(R"(, "hierarchyLevel": 3)");
  const auto dressed =
      Placeholder(R"(, "instanceName": "Box", "active": false, "applyLayer": true, "hierarchyLevel": 0)");
  system_.FinishLoads();

  const auto chest = plain->instance(), box = dressed->instance();
  EXPECT_EQ(chest->Name(), "Chest");
  EXPECT_TRUE(chest->GetComponent<ChestBehaviour>());
  // Level 3 lies beyond the single sibling, so the copy ends up last, at index 1. Without
  // applyLayer it keeps layer 0.
  EXPECT_THAT(std::pair(chest->Layer(), chest->GetTransform()->SiblingIndex()), Pair(0, 1));

  EXPECT_EQ(box->Name(), "Box");
  // The copy named Box gets no ChestBehaviour, although it comes from the same template.
  EXPECT_FALSE(box->GetComponent<ChestBehaviour>() || box->ActiveSelf());
  // The layer reaches children too, even the inactive Lid.
  EXPECT_EQ(box->GetTransform()->Find("Lid")->GetSceneObject()->Layer(), 5);
  EXPECT_EQ(box->GetTransform()->SiblingIndex(), 0);
}

TEST_F(ReferencesTest, TheThreeModesPlaceTheCopy) {
  // The parent is turned by 20 degrees and the template by 30, so that local and world rotation
  // give different numbers.
  const auto root = InstantiateJson(R"({"size": 500, "children": {"Turned": {"size": 50, "rotation": [0, 0, 20]}}})");
  const auto place = [&](const std::string& mode) {
    const auto placeholder = Placeholder(R"(, "position": [7, 8, 0], "scale": 3, "attachMode": ")" + mode + "\"",
                                         root->GetTransform()->Find("Turned"));
    system_.FinishLoads();
    EXPECT_EQ(placeholder->instance()->GetTransform()->Parent(), placeholder->GetTransform());
    return placeholder->instance()->GetRectTransform();
  };

  // Reset ignores the position and scale that were passed in: the copy fills the 200 by 100
  // placeholder, unturned and unscaled.
  const auto reset = place("Reset");
  EXPECT_TRUE(Near(reset->GetRect().Size(), {200, 100}));
  EXPECT_TRUE(Near(reset->LocalScale(), Vector3::One()));
  EXPECT_NEAR(reset->LocalEulerAngles().z, 0, 0.01);

  // Local keeps the template's 30 degrees relative to the placeholder. World keeps them relative
  // to the scene, which leaves 30 - 20 = 10 below the turned parent. In both, the placeholder's
  // position and scale replace the template's own.
  for (const auto& [mode, degrees] : {std::pair("Local", 30), {"World", 10}}) {
    const auto node = place(mode);
    EXPECT_TRUE(Near(node->LocalPosition(), {7, 8, 0}));
    EXPECT_TRUE(Near(node->LocalScale(), {3, 3, 3}));
    EXPECT_NEAR(node->LocalEulerAngles().z, degrees, 0.01) << mode;
  }
}

TEST_F(ReferencesTest, BadPathsAreReported) {
  // With priority -1 nothing loads by itself, so each path is in place before CheckInstance asks
  // for it.
  const auto placeholder = Placeholder(R"(, "loadPriority": -1)");
  for (const char* path : {"", "no bar", "props.quab|Absent"}) {
    placeholder->AssetPathName = path;
    placeholder->CheckInstance();
    system_.FinishLoads();
  }
  // A path without a usable bundle and asset is refused directly, while a well-formed path to an
  // absent asset is reported with the message of the failed load.
  EXPECT_THAT(log_.Lines(), AllOf(Contains(HasSubstr("weak external prefab load fail! ")).Times(2),
                                  Contains(HasSubstr(" path:props.quab|Absent msg:props.quab"))));
}

}  // namespace
}  // namespace RQFrame
