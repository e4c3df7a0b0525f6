#include "base/io/Files.h"
#include "base/text/Pattern.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;

TEST(VersionInfo, WeighsThePartsOfAName) {
  const std::pair<const char*, int32_t> cases[] = {
      {"", 0},          {"1.2.3", 1020300}, {"1.2.3.4.5.6", 1020309}, {"1.2.3_45", 1020000}, {"1.0.100", 1010000},
      {"x.-1", -10000}, {"5000", 705032704}};
  for (const auto& [name, code] : cases) EXPECT_EQ(VersionInfo::ParseVersion(name), code) << name;
}

TEST(VersionInfo, ReadsThePairsThatThePatternMatches) {
  const Pattern pattern(VersionInfo::PATTERN, {.Multiline = true});
  for (const char* text : {"a=1\nb = 2 \r\n  a\t=3", "a=b=c\n# d=e\nno sign\n", "empty=\n\nnext=1\nlast=2",
                           "key\n\n= value\nx", "=a=b\n=c", "two words = 骰 子\u3000\nend=\n"}) {
    VersionInfo::Pairs expected;
    for (const Match& match : pattern.FindAll(text)) expected.insert_or_assign(match[1].Text, match[2].Text);
    EXPECT_EQ(VersionInfo::ParsePairs(text), expected) << text;
  }
  EXPECT_EQ(VersionInfo::ParsePairs(std::string(1'000'000, 'x') + "\na=1").size(), 1u);
}

TEST(VersionInfo, KeepsDownloadedResourcesOnlyWhenTheyAreWholeAndMadeForThisPackage) {
  const TestSystem system;
  WriteFiles(ScratchFolder() / "package", {{"version.cfg", "PackageVersionName=1.2.0\nAssemblyVersionName=3\nN=7"},
                                           {"resource.cfg", "ResourceVersionName=1.2.1\nBaseVersionName=1.2.0"}});
  const std::string newer = "ResourceVersionName=1.2.9\n";
  const std::tuple<Files, const char*, bool> cases[] = {
      {{}, "1.2.1", true},
      {{{"resource.cfg_", newer + "BaseVersionName=1.2.0"}}, "1.2.9", true},
      {{{"resource.cfg_", newer + "BaseVersionName=1.2.0"}, {"updating", ""}}, "1.2.1", false},
      {{{"resource.cfg_", newer + "BaseVersionName=1.1.0"}}, "1.2.1", false},
      {{{"resource.cfg_", newer}}, "1.2.1", false}};
  const LogCapture log;
  const std::string root = GameEnvironment::AssetRootPath();
  for (const auto& [downloaded, version, is_kept] : cases) {
    WriteFiles(root, downloaded);
    WriteFiles(root, {{"Android/bundle", "x"}});
    ASSERT_TRUE(RunToEnd(VersionInfo::Initialize()));
    EXPECT_EQ(Build::resourceVersionName(), version);
    EXPECT_EQ(ListFiles(root, Depth::AllLevels).empty(), !is_kept);
  }
  EXPECT_EQ(Build::assemblyVersionCode(), 3000000);
  EXPECT_EQ(VersionInfo::GetInt("N", true), 7);
  EXPECT_EQ(VersionInfo::GetString("N", false), "");
  EXPECT_TRUE(log.Contains("BuildMode:Release   packageVersion:1.2.0/1020000   resourceVersion:1.2.9/1020900"));
  EXPECT_TRUE(log.Contains("check resource: build packageVersionName:1.2.0 baseVersionName:null"));

  DeleteFolder(ScratchFolder() / "package");
  ASSERT_TRUE(RunToEnd(VersionInfo::Initialize()));
  EXPECT_EQ(Build::packageVersionName(), "1.2.0");
  EXPECT_EQ(Build::resourceVersionCode(), 0);
}

// A disk that refuses the folder once must not stop the start: nothing can have been downloaded into it.
TEST(VersionInfo, ReadsThePackageWhenTheAssetRootCannotBeMade) {
  const TestSystem system;
  WriteFiles(ScratchFolder() / "package", {{"version.cfg", "PackageVersionName=1.2.0"},
                                           {"resource.cfg", "ResourceVersionName=1.2.1\nBaseVersionName=1.2.0"}});
  WriteFiles(ScratchFolder() / "storage/local", {{"Assets", "a file in the way"}});
  const LogCapture log;
  ASSERT_TRUE(RunToEnd(VersionInfo::Initialize()));
  EXPECT_EQ(Build::resourceVersionName(), "1.2.1");
  const std::string root = ScratchFolder() / "storage/local/Assets/";
  EXPECT_TRUE(log.Contains("Could not create " + root));

  DeleteFile(ScratchFolder() / "storage/local/Assets");
  EXPECT_EQ(GameEnvironment::AssetRootPath(), root);
  EXPECT_TRUE(FolderExists(root)) << "made at the next read";
}

}  // namespace
}  // namespace RQFrame
