/*
 * Checks how the asset database reads its manifest text and chooses between the package's copy and
 * one on disk. Load takes plain text, while LoadExternal reads scrambled files, which
 * WriteScrambled prepares. The package's text is loaded first where the two are compared, because
 * a downloaded copy is judged against its version. Lookups then name a location, or Auto to let
 * the database choose, and the log shows the faults that do not throw.
 */
#include <gmock/gmock.h>

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/crypto/Encodings.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "tools/pack/FileTree.h"

namespace RQFrame {
namespace {

using namespace std::string_literals;
using namespace testing;
using namespace Testing;
using enum BundleLocation;

class RQAssetDatabaseTest : public Test {
 protected:
  static void WriteScrambled(const std::string& path, const std::string& text) {
    WriteFiles("/", {{path, std::string(AsText(RQTool::Scrambled(text)))}});
  }

  // Flattens the parsed assets to "name=size", so one matcher checks names, sizes and order
  // together.
  std::vector<std::string> AssetsOf(const std::string& bundle) const {
    std::vector<std::string> assets;
    for (const auto& asset : database_.GetResbundleDesc(bundle, Internal)->Assets) {
      assets.push_back(Concat(asset.AssetName, "=", asset.MemorySize));
    }
    return assets;
  }

  RQAssetDatabase database_;
  LogCapture log_;
};

TEST_F(RQAssetDatabaseTest, ReadsEveryKindOfLine) {
  // The second line is skipped, and a lone carriage return ends a line too. Of a.quab's assets,
  // "odd,x" gets size 0, ",3" keeps an empty name, and pieces without exactly two fields are
  // dropped. The line after c.quab is taken as its assets, which is why d.quab is no bundle. The s
  // suffix is needed to keep the text behind the NUL in the string.
  database_.Load(
      "v=100005\r\nignored\r"
      "a.quab|4294967295|000102030405060708090a0b0c0d0E0F|more\nIcon,12|odd,x|a,b,c|none|,3\r\n\n\r\n"
      "b.quab|2|not a hash\n\n"
      "c.quab|3\nd.quab|4\n"
      "e.quab|5\n\n\0f.quab|6\n"s);

  EXPECT_EQ(database_.ResourceVersion, 100005);
  EXPECT_EQ(database_.GetResBundleCRC("a.quab", Internal), 4294967295u);
  EXPECT_EQ(ToLowerHex(database_.GetResBundleHash("a.quab", Auto)), "000102030405060708090a0b0c0d0e0f");
  EXPECT_THAT(AssetsOf("a.quab"), ElementsAre("Icon=12", "odd=0", "=3"));
  EXPECT_EQ(database_.GetResBundleHash("b.quab", Internal), Hash128{});
  EXPECT_THAT(AssetsOf("b.quab"), IsEmpty());
  for (const char* absent : {"d.quab", "f.quab", "A.quab"})
    EXPECT_FALSE(database_.GetResbundleDescAuto(absent)) << absent;
  EXPECT_TRUE(database_.GetResbundleDescAuto("e.quab"));
}

TEST_F(RQAssetDatabaseTest, AddsTheManifestsEntryUnlessItIsListed) {
  database_.Load("7\n\nAndroid_v1|123");
  EXPECT_EQ(database_.GetResBundleCRC("Android_v1", Internal), 123u);
  EXPECT_FALSE(log_.Contains("CreateDict Success"));

  // The version becomes the number 20015, without the "_7", and serves as the CRC of the entry
  // added to the external copy. The package's own added entry has CRC 0.
  Build::SetRemoteVersion("2.0.15_7");
  database_.Load("7\n");
  WriteScrambled(RQAssetDatabase::RemoteCopyPath(), "3\n");
  database_.LoadExternal();
  EXPECT_THAT(database_.GetResbundleDesc("Android_v1", Internal), Pointee(Field(&RQResbundleDesc::CRC, 0)));
  EXPECT_EQ(database_.GetResBundleCRC("Android_v1", External), 20015u) << "an older remote copy is read too";
  EXPECT_EQ(database_.ResourceVersion, 7);
  EXPECT_TRUE(
      log_.Contains("external:True Name:Android_v1 CRC:20015 VersionNameRemote:2.0.15_7 VersionCodeRemote:20015"));
}

TEST_F(RQAssetDatabaseTest, FaultsEndTheReadingAndKeepWhatCameBefore) {
  // A negative CRC cannot be parsed. Reading stops at b, so c is lost, but a stays and the
  // manifest's own entry is still added.
  database_.Load("1\n\na|1\n\nb|-2\n\nc|3\n");
  EXPECT_TRUE(database_.GetResbundleDescAuto("a") && database_.GetResbundleDescAuto("Android_v1"));
  EXPECT_FALSE(database_.GetResbundleDescAuto("c"));
  EXPECT_TRUE(log_.Contains("[RQAssetDatabase] CreateDict ReadLine:b|-2"));

  // A name listed twice throws instead of being logged, and the first entry keeps its CRC.
  EXPECT_THROW(database_.Load("1\n\nx|1\n\nx|2\n"), ArgumentError);
  EXPECT_EQ(database_.GetResBundleCRC("x", Internal), 1u);
  EXPECT_THROW(database_.Load("<html>"), FormatError);
}

TEST_F(RQAssetDatabaseTest, ADownloadedCopyMustBeReadableNewerAndOfThePackagesBase) {
  Build::MicroPackageMode = false;
  // In turn: the same version, an older one, another base, no number, a newer one that lists a
  // twice, and a good one. 199999 still belongs with 100005, while 200000 starts the next base.
  const std::pair<std::string, bool> cases[] = {{"100005\n\na|2", false},          {"100004\n\na|2", false},
                                                {"200000\n\na|2", false},          {"what\n\na|2", false},
                                                {"100012\n\na|2\n\na|2\n", false}, {"199999\n\na|2", true}};
  for (const auto& [text, is_accepted] : cases) {
    SCOPED_TRACE(text);
    const std::string bundle = ResBundleManager::GetResBundleExternalUrl("a");
    // A refused copy takes the downloaded bundles and the resource file with it, so they are
    // written anew for each case. The database is reused as well: Load must replace the previous
    // round's entries, or a would count as a duplicate.
    WriteFiles("/", {{bundle, ""}, {VersionInfo::DownloadedResourcePath(), ""}});
    WriteScrambled(GameEnvironment::AssetConfigPath(), text);
    database_.Load("100005\n\na|1");
    database_.LoadExternal();

    EXPECT_EQ(database_.ResourceVersion, is_accepted ? 199999 : 100005);
    EXPECT_EQ(database_.GetResBundleCRC("a", Auto), is_accepted ? 2u : 1u);
    for (const auto& file : {bundle, VersionInfo::DownloadedResourcePath(), GameEnvironment::AssetConfigPath()}) {
      EXPECT_EQ(FileExists(file), is_accepted) << file;
    }
  }
}

TEST_F(RQAssetDatabaseTest, AnUnreadableRemoteCopyGoesWithItsFlag) {
  // The copy is written unscrambled, which makes it unreadable. Both files go, so the second call
  // just reports that there is none.
  WriteFiles("/", {{RQAssetDatabase::RemoteCopyPath(), "junk"}, {RQAssetDatabase::RemoteFlagPath(), "1"}});
  database_.LoadExternal();
  EXPECT_FALSE(FileExists(RQAssetDatabase::RemoteCopyPath()) || FileExists(RQAssetDatabase::RemoteFlagPath()));

  database_.LoadExternal();
  EXPECT_TRUE(log_.Contains("LoadExternal AssetDatabase.manifest not exist path:"));
}

TEST_F(RQAssetDatabaseTest, AssetsAreFoundInThePackagesCopyExactlyOrElseInAnyCase) {
  database_.Load("1\n\na|1\nicon,1|ICON,2|Étoile,3\n");
  WriteScrambled(RQAssetDatabase::RemoteCopyPath(), "2\n\na|1\nNew,9\nb|2\nNew,9\n");
  database_.LoadExternal();

  // ICON matches exactly although icon comes first; Icon has no exact match and gets the first
  // that differs in case. Even with External the package's list answers, so New, which only the
  // remote copy has, is not found.
  EXPECT_EQ(database_.GetAssetDesc("a", "ICON", Internal)->MemorySize, 2);
  EXPECT_EQ(database_.GetAssetDesc("a", "Icon", External)->MemorySize, 1);
  EXPECT_EQ(database_.GetAssetDesc("a", "étoile", Auto)->MemorySize, 3);
  EXPECT_FALSE(database_.GetAssetDesc("a", "New", External));
  EXPECT_FALSE(database_.GetAssetDesc("b", "New", External));
  EXPECT_FALSE(database_.GetAssetDesc("a", "icon", Additional));
}

}  // namespace
}  // namespace RQFrame
