/*
 * Follows content from source files to compiled bundles, opened bundles, loaded assets and scenes,
 * and on to the release of what is no longer held. Holder, Recipe and the ".sheet" kind are small
 * registered classes that let templates and data files refer to texts, nodes and components. Most
 * tests build a bundle from file names and texts in memory, while CompileFiles writes a real
 * folder first. Asynchronous requests move on only when frames run, so the place of each RunFrames
 * call is part of what is tested.
 */
#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Text.h"
#include "engine/app/Application.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/bundles/ContentFolder.h"
#include "engine/bundles/SceneLoading.h"
#include "engine/bundles/UnusedAssets.h"
#include "engine/content/AssetKind.h"
#include "engine/content/TextData.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/Frames.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class Holder : public Component {
 public:
  std::shared_ptr<TextData> Words;
  Handle<SceneObject> Other;
};

class Recipe : public DataAsset {
 public:
  Handle<Holder> Dish;
};

struct SheetOptions {
  std::string Separator = ",";
};

/// A kind with sub-assets: each piece of the file is a text named after itself.
AssetList ReadSheet(const AssetSource& source) {
  // The main asset goes first and the pieces follow. "salt;pepper" split at ";" therefore gives
  // three assets: the recipe and two texts.
  AssetList assets = {New<Recipe>()};
  for (const auto& piece : Split(AsText(source.Data), source.Options.As<SheetOptions>().Separator)) {
    assets.emplace_back(New<TextData>(piece))->SetName(piece);
  }
  return assets;
}

// These strings are the keys that the JSON texts below use, so renaming one here breaks the
// templates.
RQ_CLASS(Holder, Component).Field("Words", &Holder::Words).Field("Other", &Holder::Other);
RQ_CLASS(Recipe, DataAsset).Field("Dish", &Recipe::Dish);
RQ_CLASS(SheetOptions).Field("Separator", &SheetOptions::Separator);
RQ_ASSET_KIND_WITH_OPTIONS(ReadSheet, SheetOptions, ".sheet");

CompiledContent CompileFiles(const Files& files, Strictness faults = Strictness::Strict) {
  const auto folder = ScratchFolder() / "content";
  // The folder is shared by all calls, and files left from an earlier case would be compiled along
  // with the new ones.
  DeleteFolder(folder);
  WriteFiles(folder, files);
  return ContentFolder(folder).Compile(faults);
}

}  // namespace

TEST(Bundle, FindsAssetsByNameAndClass) {
  // A template and a text are both called Soup. The type of the member or of the request decides
  // which one is meant, so "@Soup" is a text in Words and a Holder in Dish.
  const auto bundle =
      Bundle::LoadFromMemory(BundleBytes("food", {{"Soup.template.json", R"({"Holder": {"Words": "@Soup"}})"},
                                                  {"Soup.json", R"({"taste": "@salty"})"},
                                                  {"Menu.json", R"({"class": "Recipe", "Dish": "@Soup"})"},
                                                  {"Spices.sheet", "salt;pepper"},
                                                  {"Spices.sheet.options", R"({"Separator": ";"})"}}));

  // Names are found whatever their case.
  const auto soup = bundle->LoadAsset<SceneObject>("sOUP");
  EXPECT_EQ(soup->GetComponent<Holder>()->Words, bundle->LoadAsset<TextData>("Soup"));
  EXPECT_EQ(bundle->LoadAsset<Recipe>("Menu")->Dish, Handle<Holder>(bundle->LoadAsset<Holder>("Soup")));
  // The name exists but has no Recipe, which gives null and not an asset of another class.
  EXPECT_EQ(bundle->LoadAsset<Recipe>("Soup"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<TextData>("pepper")->Text(), "pepper");
  EXPECT_EQ(bundle->LoadAssetWithSubAssets("Spices").size(), 3u);
  // The three texts are Soup, salt and pepper; Menu names a class of its own and is no text.
  EXPECT_EQ(bundle->LoadAllAssets(ClassOf<TextData>()).size(), 3u);
}

TEST(Bundle, OpensInALaterFrameAndOutlivesItsFile) {
  const Bytes bytes = BundleBytes("a", {{"Hello.txt", "hi"}});
  const std::string path = ScratchFolder() / "a";
  ReplaceFile(path, "head" + std::string(AsText(bytes)));

  // The 4 skips "head" in front of the bundle, and the sum covers only the bytes after it.
  const auto opening = Bundle::LoadFromFileAsync(path, Crc32(bytes), 4);
  EXPECT_FALSE(opening->IsDone());
  RunFrames();
  // The bundle is open by now, so the load below must work without the file.
  DeleteFile(path);
  const auto request = opening->GetBundle()->LoadAssetAsync("Hello");
  EXPECT_EQ(request->GetAsset(), nullptr);
  RunFrames();
  const auto too_late = opening->GetBundle()->LoadAssetAsync("Hello");
  // Unload comes before the frame that would have served the second request. That request ends
  // without an asset, while the first keeps the one it already has.
  opening->GetBundle()->Unload();
  RunFrames();

  EXPECT_EQ(request->GetAsset<TextData>()->Text(), "hi");
  EXPECT_TRUE(too_late->IsDone());
  EXPECT_EQ(too_late->GetAsset(), nullptr);
}

TEST(Bundle, BadBytesGiveNoBundleAndALogLine) {
  const Bytes good = BundleBytes("a", {{"A.template.json", R"({"Holder": {"Words": "@B"}})"}, {"B.txt", "text"}});
  const std::string path = ScratchFolder() / "a";
  ReplaceFile(path, good);
  const EngineLogCapture log;
  // One request for each kind of failure: no file, a wrong sum, an offset past the end, and bytes
  // that are no bundle. Each must finish without a bundle and log one line.
  const std::vector requests = {
      Bundle::LoadFromFileAsync(path + "-missing"), Bundle::LoadFromFileAsync(path, Crc32(good) + 1),
      Bundle::LoadFromFileAsync(path, 0, 1 << 20), Bundle::LoadFromMemoryAsync(ToBytes("<html>Log in</html>"))};
  RunFrames();
  for (const auto& request : requests) EXPECT_TRUE(request->IsDone() && !request->GetBundle());
  EXPECT_EQ(log.Messages().size(), requests.size());

  // The sum is stored in the four bytes from 8 on and covers what starts at byte 12.
  constexpr size_t kSum = 8, kBody = 12;
  for (size_t index = 0; index < good.size(); ++index) {
    EXPECT_EQ(Bundle::LoadFromMemory(ByteView(good).first(index)), nullptr);
    Bytes changed = good;
    // Flipping bits with a mask other than 0 changes the byte whatever its value was.
    changed[index] ^= 0x41;
    EXPECT_EQ(Bundle::LoadFromMemory(changed), nullptr);

    // An attacker would mend the check sum. Whatever opens then must be safe to load from.
    const uint32_t sum = Crc32(ByteView(changed).subspan(kBody));
    // When the changed byte lies in the sum itself, this restores the good file; when it lies in
    // the body, the sum now matches the damage and the reader has to cope with the content.
    std::memcpy(&changed[kSum], &sum, sizeof sum);
    // Either outcome of opening is accepted here; the point is that loading everything returns.
    if (const auto bundle = Bundle::LoadFromMemory(changed)) bundle->LoadAllAssets();
  }
}

TEST(Bundle, ARunningGameGetsWhatCanBeReadOfAFaultyTemplate) {
  // Two faults, an unknown component and a text from a bundle that is not open, stand beside a
  // sound reference. Loading must skip the faults and still set Other, where "." means the node
  // itself.
  const auto bundle = Bundle::LoadFromMemory(
      BundleBytes("a", {{"A.template.json", R"({"Gone": {}, "Holder": {"Words": "@closed/B", "Other": "."}})"}}));
  const EngineLogCapture log;

  const auto root = bundle->LoadAsset<SceneObject>("A");

  EXPECT_EQ(root->GetComponent<Holder>()->Other, root.get());
  EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("\"Gone\""), HasSubstr("a/A.template.json: A: Holder.Words")));
}

TEST(UnusedAssets, FreesExactlyWhatNothingHolds) {
  const auto texts = OpenBundle("texts", {{"Used.txt", "1"}, {"Idle.txt", "2"}});
  const auto parts = OpenBundle("parts", {{"Outer.template.json", R"({"Holder": {"Other": "@Inner"}})"},
                                          {"Inner.template.json", R"({"Holder": {"Words": "@texts/Used"}})"}});
  // Weak pointers let the test watch the assets without keeping them alive.
  const std::weak_ptr idle = texts->LoadAsset("Idle"), used = texts->LoadAsset("Used");
  const std::weak_ptr outer = parts->LoadAsset<SceneObject>("Outer");
  // The copy needs Inner, and Inner needs the text Used, but nothing needs the template Outer once
  // it is copied.
  const auto instance = Instantiate(outer.lock());
  // Nothing in the test holds Idle, so it is the open bundle that keeps it until the sweep.
  EXPECT_FALSE(idle.expired());

  const auto unloading = UnusedAssets::Unload();
  RunFrames();
  EXPECT_TRUE(unloading->IsDone());
  EXPECT_TRUE(idle.expired() && outer.expired());
  EXPECT_EQ(instance->GetComponent<Holder>()->Other->GetComponent<Holder>()->Words, used.lock());
  // An asset that survived is handed out again and not loaded a second time.
  EXPECT_EQ(texts->LoadAsset("Used"), used.lock());

  Destroy(instance);
  RunFrames();
  UnusedAssets::UnloadNow();
  EXPECT_TRUE(used.expired());
  // Idle was freed above, yet its bundle is still open and can load it anew.
  EXPECT_EQ(texts->LoadAsset<TextData>("Idle")->Text(), "2");
}

TEST(SceneLoading, ReplacesOrAddsAndLeavesAllAsItIsOnFailure) {
  // "../Well/Rope" climbs from Inn and goes down into a node listed later, so references can be
  // resolved only after all nodes exist.
  OpenBundle("scene/town", {{"Town.scene.json", R"({"children": {"Inn": {"Holder": {"Other": "../Well/Rope"}},
                                                                 "Well": {"children": {"Rope": {}}}}})"}});
  UseBuiltInResources({{"Main.scene.json", R"({"children": {"Root": {}}})"}});
  std::vector<std::string> loaded;
  SceneLoading::SceneLoaded() +=
      [&](const std::shared_ptr<Scene>& scene, SceneMode) { loaded.push_back(scene->Name()); };
  SceneLoading::Load(SceneLoading::kFirstScene);
  const auto root = SceneObject::Find("Root");

  const auto missing = SceneLoading::LoadAsync("Nowhere");
  const auto added = SceneLoading::LoadAsync("town", SceneMode::Add);
  ASSERT_TRUE(RunUntil([&] { return missing->IsDone() && added->IsDone(); }));
  // Root is still there: the failed load removed nothing, and the other one only added its scene.
  EXPECT_TRUE(root);
  EXPECT_EQ(SceneObject::Find("Inn")->GetComponent<Holder>()->Other, SceneObject::Find("Well/Rope"));

  SceneLoading::Load("Town");
  EXPECT_FALSE(root);
  // The two roots are Inn and Well of the newly loaded town. Main and the town added earlier are
  // both gone.
  EXPECT_EQ(Scene::AllRoots().size(), 2u);
  // The failed load sends no notice, and a scene asked for as "town" reports its own name, "Town".
  EXPECT_THAT(loaded, ElementsAre("Main", "Town", "Town"));
}

TEST(ContentFolder, CompilesBundlesBuiltInResourcesAndDependencies) {
  // Bundle ui/a uses ui/b, which uses c, and both a bundle and a built-in template refer to
  // built-in content. The looser strictness lets the component FromModule pass, though no such
  // class is registered here.
  const auto compiled = CompileFiles(
      {
          {"builtin/Prefabs/Stage.template.json", R"({"Holder": {"Words": "@Motto"}})"},
          {"builtin/Prefabs/Motto.txt", "on"},
          {"bundles/ui/a/A.template.json", R"({"use": "@builtin/Prefabs/Stage", "Holder": {"Other": "@ui/b/B"}})"},
          {"bundles/ui/b/B.template.json", R"({"Holder": {"Words": "@c/C"}, "FromModule": {"Back": "@ui/a/A"}})"},
          {"bundles/c/C.txt", "see"},
          {"bundles/c/.hidden", ""},
      },
      Strictness::KnownClassesOnly);

  BundleManifest::Graph graph;
  for (const BundleContents& bundle : compiled.Bundles) graph[bundle.Name] = bundle.Dependencies();
  // The manifest is itself an asset, so it is packed into a bundle and loaded back before it is
  // asked.
  const auto manifest =
      Bundle::Open(BundleContents::Of("all", {BundleManifest::ToFile("All", graph)}))->LoadAsset<BundleManifest>("All");
  // Dependencies are followed all the way: c is listed for ui/a although only ui/b names it.
  EXPECT_THAT(manifest->GetAllDependencies("ui/a"), ElementsAre("ui/b", "c"));
  EXPECT_THAT(manifest->GetAllDependencies("c"), ElementsAre());

  WriteFiles(Application::StreamingAssetsPath(),
             {{std::string(BuiltInResources::kFileName), std::string(AsText(compiled.BuiltIn.Write()))}});
  // Built-in assets are found by their path without regard to case; the bare file name in the next
  // check is not enough.
  EXPECT_EQ(BuiltInResources::Load<Holder>("prefabs/stage")->Words->Text(), "on");
  EXPECT_EQ(BuiltInResources::Load("Stage"), nullptr);
}

TEST(ContentFolder, RefusesBadContentByName) {
  // Each case pairs a set of files with words that its error must contain. A.txt and a.bytes clash
  // because both become texts and names ignore case. In the last case built-in content refers to a
  // bundle, which is refused, while the opposite direction is allowed in the test above.
  const std::pair<Files, const char*> cases[] = {
      {{{"bundles/a/A.template.json", R"({"Holder": {"Words": "@b/B"}})"}}, "a/A.template.json: A: Holder.Words"},
      {{{"bundles/a/A.scene.json", R"({"children": {"N": {"size": "big"}}})"}}, "a/A.scene.json: N: size"},
      {{{"bundles/a/A.template.json", R"({"use": "@B"})"}, {"bundles/a/B.template.json", R"({"use": "@A"})"}},
       "refers back"},
      {{{"bundles/a/A.json", R"({"class": "Recipe", "Dash": 1})"}}, "a/A.json: Recipe.Dash"},
      {{{"bundles/a/A.sheet", ""}, {"bundles/a/A.sheet.options", R"({"Sep": 1})"}}, "a/A.sheet: options: Sep"},
      {{{"bundles/a/A.doc", ""}}, "a/A.doc: no kind of asset"},
      {{{"bundles/a/A.txt", ""}, {"bundles/a/a.bytes", ""}}, "the name and class of A.txt"},
      {{{"bundles/A.txt", ""}}, "must lie in a bundle's folder"},
      {{{"builtin/A.template.json", R"({"Holder": {"Words": "@b/B"}})"}, {"bundles/b/B.txt", ""}}, "cannot depend"},
  };
  for (const auto& [files, message] : cases) {
    EXPECT_THAT([&] { CompileFiles(files); }, testing::ThrowsMessage<FormatError>(HasSubstr(message)));
  }
}

}  // namespace Engine
