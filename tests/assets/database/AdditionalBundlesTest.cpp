/*
 * Checks sets of bundles that are added beside the package's own: how their manifests are read,
 * which set answers for a name, and how stored cloud sets are found and trimmed. LoadedSet writes
 * a manifest to a scratch folder and loads it, while StoreCloudSet goes through the database's own
 * cloud folder. The tests then attach sets to the one database instance and ask it for
 * descriptions, so the order of attaching decides the answers.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/AdditionalBundles.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/content/TextData.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/systems/AssetSystem.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;

RQAssetDatabase& Database() { return *RQAssetDatabase::Instance(); }

AdditionalBundles LoadedSet(const std::string& name, const std::string& entries) {
  WriteFiles(ScratchFolder() / "sets" / name, {{"AssetDatabase.manifest", "version=7\n\n" + entries}});
  AdditionalBundles set((ScratchFolder() / "sets").string(), name);
  set.Load();
  return set;
}

/// A cloud set that was last read `second` seconds into 2100.
void StoreCloudSet(const std::string& name, time_t second) {
  const std::string folder = RQAssetDatabase::GetCloudResBundleRootPath() + name;
  WriteFiles(folder, {{name, "bundle"}, {"AssetDatabase.manifest", "1\n\n" + name + "|9\n\n"}});
  Database().GetCloudResbundleDesc(name);
  // The first entry is the access time, and UTIME_OMIT leaves the modification time as it was. It
  // is set after the lookup above, because reading the manifest may itself move the access time.
  const timespec times[] = {{4102444800 + second, 0}, {0, UTIME_OMIT}};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder + "/AssetDatabase.manifest").c_str(), times, 0), 0);
}

TEST(AdditionalBundlesTest, PathsAreJoinedByOneSlash) {
  for (const auto& [folder, sub] : {std::pair("a\\", "b"), {"a", "/b"}, {"a/", "\\b"}, {"a", "b"}}) {
    EXPECT_EQ(AdditionalBundles::CombinePath(folder, sub), "a/b");
  }
  EXPECT_EQ(AdditionalBundles("c:\\sets", "x").GetBaseUrl(), "c:/sets/x/");
}

TEST(AdditionalBundlesTest, ItsReaderStopsAtAnEmptyLineAndFillsConfiguredEntries) {
  // One empty line closes the entry a; the second, standing where a name is expected, ends the
  // reading, so b is never seen.
  AdditionalBundles set = LoadedSet("x", "a|1\n\n\nb|2\n\n");
  EXPECT_EQ(set.ResourceVersion, 7);
  EXPECT_THAT(set.dictOfDesc(), ElementsAre(Key("a")));

  set.ClearLoadedAdditionBundleDesc();
  // Configuring names a default but does not make the bundle real: after Load, a exists through
  // the manifest and z does not. A name that is already configured cannot be given another
  // default.
  set.ConfigDefaultBundles({"a", "z"}, "default");
  EXPECT_THROW(set.ConfigDefaultBundle("a", "other"), ArgumentError);
  set.Load();
  EXPECT_TRUE(set.IsBundleRealExist("a"));
  EXPECT_FALSE(set.IsBundleRealExist("z"));
}

TEST(AdditionalBundlesTest, TheFirstAttachedAnswersAndAdditionalBeforeCloud) {
  LogCapture log;
  const auto crc = [] { return Database().GetResBundleCRC("a", BundleLocation::Additional); };
  const AdditionalBundles one = LoadedSet("one", "a|1\n\n"), two = LoadedSet("two", "a|2\n\n");

  Database().AttachCloudBundles(LoadedSet("cloud", "a|3\n\n"));
  Database().AttachAdditionalBundles(one);
  Database().AttachAdditionalBundles(two);
  EXPECT_EQ(crc(), 1u);
  EXPECT_TRUE(log.Contains("AttachAdditionalBundles 重复的Additional资源：a"));

  // An update replaces the answer where an attach keeps the first one. Detaching two then does not
  // bring back one's entry: the cloud set answers with 3, and detaching one finds nothing left to
  // remove.
  Database().UpdateAdditionalBundles(two);
  EXPECT_EQ(crc(), 2u);
  Database().DetachAdditionalBundles(two);
  EXPECT_EQ(crc(), 3u);
  Database().DetachAdditionalBundles(one);
  EXPECT_TRUE(log.Contains("Detach Additional失败：a"));
}

TEST(AdditionalBundlesTest, ADefaultBundleIsLoadedInPlaceOfANameOnlyForAnAdditionalSet) {
  const AssetSystem system({{"bundles/plain.quab/Skin.txt", "plain"}});
  // The set has no manifest and is never loaded; the configured default is all it offers.
  AdditionalBundles set("nowhere", "skins");
  set.ConfigDefaultBundle("gold.quab", "plain.quab");

  // As a cloud set it changes the description that is found, but loading by the name still fails
  // and leaves an error in the bundle table. Attaching the same set as additional must clear that
  // error, or the later load would meet the old failure.
  Database().AttachCloudBundles(set);
  EXPECT_EQ(Database().GetResbundleDescAuto("gold.quab")->Name, "plain.quab");
  EXPECT_FALSE(system.Load<TextData>("gold.quab", "Skin"));
  ASSERT_TRUE(ResBundleManager::StatusOf("gold.quab").Error);

  Database().AttachAdditionalBundles(set);
  EXPECT_FALSE(ResBundleManager::StatusOf("gold.quab").Error) << "the table has forgotten the name";
  EXPECT_EQ(system.Load<TextData>("gold.quab", "Skin")->Text(), "plain");
  EXPECT_EQ(ResBundleManager::LoadResBundle("gold.quab"), "plain.quab");
}

TEST(AdditionalBundlesTest, AStoredCloudSetIsAttachedOnFirstUse) {
  LogCapture log;
  // A manifest without its bundle file does not count as a stored set.
  WriteFiles(RQAssetDatabase::GetCloudResBundleRootPath(), {{"half/AssetDatabase.manifest", "1\n\nhalf|9\n\n"}});
  EXPECT_FALSE(Database().GetCloudResbundleDesc("half"));

  StoreCloudSet("whole", 0);
  // StoreCloudSet has already asked once, so this second lookup must not add the set again; the
  // log count shows it.
  EXPECT_EQ(Database().GetCloudResbundleDesc("whole")->bundleBaseUrl,
            Application::PersistentDataPath() + "/CloudBundles/whole/");
  EXPECT_EQ(log.Count("add ab from local: "), 1);
}

TEST(AdditionalBundlesTest, TheHundredthStoredSetTrimsTheLeastRecentlyReadAndNeverTheRoot) {
  const std::string root = RQAssetDatabase::GetCloudResBundleRootPath();
  // This manifest lies in the root itself and was read long before 2100, so it would be the first
  // to go if the root were taken for a set.
  WriteFiles(root, {{"AssetDatabase.manifest", "stray"}});
  for (int number = 0; number < 100; ++number) {
    EXPECT_EQ(std::ssize(ListFolders(root)), number);
    // The count is taken from the disk only once, by the first call.
    if (number == 0) Database().ClearLocalStorageCloudDescCache();
    // Later sets get earlier read times: set0 gets second 100 and set99 second 1. Trimming to 80
    // therefore leaves set0 to set79.
    StoreCloudSet(Concat("set", number), 100 - number);
    if (number > 0) Database().ClearLocalStorageCloudDescCache();
  }

  EXPECT_EQ(ListFolders(root).size(), 80u);
  EXPECT_TRUE(Database().GetResbundleDescAuto("set79"));
  EXPECT_FALSE(Database().GetResbundleDescAuto("set80") || FolderExists(root + "set80"));
}

}  // namespace
}  // namespace RQFrame
