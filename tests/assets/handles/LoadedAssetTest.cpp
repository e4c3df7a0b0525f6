/*
 * Checks the handle around a loaded asset and the container that lists the handles of one bundle.
 * A handle can outlive its asset, so the tests look at it after a dispose and after the asset's
 * destruction. The container tests look handles up by name, remove them and trim them, with
 * reference counts deciding what a trim may dispose.
 */
#include <gmock/gmock.h>

#include "assets/handles/LoadedAssetContainer.h"
#include "engine/content/TextData.h"
#include "engine/scene/Destruction.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

using namespace testing;

TEST(LoadedAssetTest, ADisposedHandleKeepsItsAssetOnlyWeakly) {
  auto text = New<TextData>("hi");
  const auto handle = New<LoadedAsset>();
  handle->SetAsset(text);
  handle->Dispose();
  EXPECT_FALSE(handle->IsLoaded() || handle->isAlive);
  EXPECT_EQ(handle->ReleasedAsset(), text);
  // The test held the last strong reference, so the asset is gone once this is cleared.
  text = nullptr;
  EXPECT_FALSE(handle->ReleasedAsset());

  handle->SetAsset(New<TextData>("hi"));
  // Destroying the object is enough: the handle still refers to it, but no longer reports it as
  // loaded.
  DestroyNow(handle->GetAssetObject());
  EXPECT_FALSE(handle->IsLoaded() || handle->GetAsset<TextData>());
}

TEST(LoadedAssetTest, TheMemoryLineShortensTheNameAndMeasuresOnce) {
  // Up to two path parts are kept, and a slash at the very start is no place to cut: "/c.png"
  // stays whole, while "/b/c.png" loses all but its last part.
  const std::pair<const char*, const char*> cases[] = {{"c.png", "c.png"},    {"/c.png", "/c.png"},
                                                       {"b/c.png", "c.png"},  {"a/b/c.png", "b/c.png"},
                                                       {"/b/c.png", "c.png"}, {"HTTP://h/b/c.png", "http...b/c.png"}};
  for (const auto& [name, shown] : cases)
    EXPECT_EQ(New<LoadedAsset>("", name, false)->GetInfo(), "@" + std::string(shown));

  const auto handle = New<LoadedAsset>("", "c", false);
  handle->RefName = "Shop";
  handle->SetAsset(New<TextData>(Bytes(1500)));
  // Setting the asset does not measure it; the size appears when GetInfo asks for it.
  EXPECT_EQ(handle->MemorySize, 0);
  EXPECT_EQ(handle->GetInfo(), "Shop(2K)@c");
}

TEST(LoadedAssetContainerTest, ANameMatchesExactlyBeforeItMatchesInAnotherCase) {
  const Testing::EngineLogCapture console;
  LoadedAssetContainer container("b");
  const auto lower = container.NewLoaedAsset("b", "icon", false);
  const auto upper = container.NewLoaedAsset("b", "ICON", false);
  EXPECT_EQ(container.GetLoaedAsset("ICON"), upper);
  EXPECT_EQ(container.GetLoaedAsset("Icon"), lower);
  EXPECT_FALSE(container.Contains("Icon"));
  EXPECT_THAT(console.Messages(), ElementsAre("[Not match case at GetLoaedAsset] assetName:Icon --- icon"));

  // Removal by name needs the exact case, so this does nothing, as does index -1. Index 0 then
  // drops lower without disposing it, and "icon" falls back to upper.
  container.RemoveLoadedAsset("Icon");
  container.RemoveLoadedAsset(-1);
  container.RemoveLoadedAsset(0);
  EXPECT_EQ(container.GetLoaedAsset("icon"), upper);
  EXPECT_FALSE(lower->IsDisposed());
}

TEST(LoadedAssetContainerTest, ATrimKeepsTheReferencedAndTheNewest) {
  LoadedAssetContainer container;
  std::vector<std::shared_ptr<LoadedAsset>> handles;
  for (const char* name : {"a", "b", "c", "d", "e"}) handles.push_back(container.NewLoaedAsset("", name, false));
  ExtendRefCount::Retain(handles[0]);
  ExtendRefCount::Retain(handles[3]);

  // The limit of 2 counts unreferenced handles only: a and d stay as referenced, c and e as the
  // newest of the rest, and b is disposed. The pointers in the vector are not counted references.
  container.UnloadUnusedAsset(2);
  EXPECT_THAT(container.GetAllAsset(), ElementsAre(handles[0], handles[2], handles[3], handles[4]));
  EXPECT_TRUE(handles[1]->IsDisposed());
  container.UnloadUnusedAsset(0);
  EXPECT_THAT(container.GetAllAsset(), ElementsAre(handles[0], handles[3]));
  EXPECT_FALSE(container.GetLoaedAsset("e"));
}

TEST(LoadedAssetContainerTest, ALongPathIsCutByCharacters) {
  // The path has six characters but ten bytes in UTF-8. With a limit of 5 the last five characters
  // remain, and the dots come on top.
  EXPECT_EQ(LoadedAssetContainer("骰子/abc").GetShortBundlePath(6), "骰子/abc");
  EXPECT_EQ(LoadedAssetContainer("骰子/abc").GetShortBundlePath(5), "...子/abc");
}

}  // namespace
}  // namespace RQFrame
