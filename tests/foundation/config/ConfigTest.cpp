/*
 * Checks how version names turn into numbers and labels, which bound config becomes the instance,
 * and where storage and asset paths end up. The Build cases pass names to SetRemoteVersion and
 * read back the code or the label made from the stored name. The config cases show choices that
 * stick: an instance in use ignores later bindings, and a path keeps the default it was first
 * given. Expected paths are built below the scratch folder.
 */
#include <gmock/gmock.h>

#include "base/io/Files.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/config/RQFrameConfig.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

namespace RQFrame {
namespace {

using namespace Testing;

std::string InScratch(const char* path) { return ScratchFolder() / path; }

TEST(Build, WeighsARemoteVersionFromTheRight) {
  // Counted from the right, the parts weigh 1, 100, 10000 and so on: 1.2.3 is 3 + 200 + 10000.
  // Text from the underscore on is dropped, and a negative or non-numeric part counts as 0. The
  // sum wraps at 32 bits: 43 * 100^4 is 4300000000, less 2^32 leaves 5032704.
  const std::pair<const char*, uint32_t> cases[] = {{"1.2.3", 10203}, {"2.0.15_7.1", 20015},      {"1.x.3", 10003},
                                                    {"1.-2", 100},    {"43.0.0.0.0", 5'032'704u}, {"5", 5}};
  for (const auto& [name, code] : cases) EXPECT_EQ(Build::SetRemoteVersion(name), code) << name;

  LogCapture log;
  EXPECT_EQ(Build::SetRemoteVersion(""), 0u);
  EXPECT_EQ(Build::VersionNameRemote, "");
  // The 5 is the code left by the last case above, so the line shows the value held before the new
  // 0 is stored.
  EXPECT_THAT(log.Lines(), testing::ElementsAre("[Build] SetRemoteVersion:5 VersionRemote:"));
}

TEST(Build, ShortensTheVersionForTheLabel) {
  EXPECT_EQ(Build::GetShortVersionName(1000203), "R Local");
  // The label takes what lies between the first dot and the last underscore after it, so "1.2_3_4"
  // gives "2_3". With no dot, or with the dot in front, the name comes back whole and without the
  // R203 prefix.
  const std::pair<const char*, const char*> cases[] = {
      {"1.2.3_45", "R203-2.3"}, {"1.2_3_4", "R203-2_3"}, {"a_1.2", "R203-2"}, {"abc", "abc"}, {".5", ".5"}};
  for (const auto& [name, label] : cases) {
    Build::SetRemoteVersion(name);
    EXPECT_EQ(Build::GetShortVersionName(1000203), label);
  }
}

template <int Level>
struct ConfigWith : RQFrameConfig {
  int32_t ShaderLOD_Low() const override { return Level; }
};

TEST(RQFrameConfig, TheHighestBindingAtFirstUseWins) {
  RQFrameConfig::bindConfig<ConfigWith<1>>(Priority1());
  EXPECT_EQ(RQFrameConfig::Instance()->AppName(), "Glimmerdell");
  EXPECT_EQ(RQFrameConfig::Instance()->ShaderLOD_Low(), 300);

  RQFrameConfig::bindConfig<ConfigWith<5>>(Priority5());
  RQFrameConfig::bindConfig<ConfigWith<3>>(Priority3());
  // The instance already exists, so the new bindings change nothing until SetInstance(nullptr)
  // drops it. The next use then picks level 5, although level 3 was bound last.
  EXPECT_EQ(RQFrameConfig::Instance()->ShaderLOD_Low(), 300);
  RQFrameConfig::SetInstance(nullptr);
  EXPECT_EQ(RQFrameConfig::Instance()->ShaderLOD_Low(), 5);
}

TEST(RQFrameConfig, StorageFallsBackIntoTheCacheFolderAndLogsThere) {
  // A plain file holds the name "storage/local", so a folder of that name cannot be created there.
  WriteFiles(ScratchFolder(), {{"storage/local", "a file in the way"}});
  LogCapture log;
  EXPECT_EQ(RQFrameConfig::Instance()->AppStoragePath(), InScratch("storage/cache/"));
  EXPECT_TRUE(log.Contains("创建目录失败：" + InScratch("storage/local/")));
  EXPECT_TRUE(FolderExists(InScratch("storage/cache/LogTrace")));
}

TEST(RQFrameConfig, APathIsFixedByItsFirstDefault) {
  EXPECT_EQ(RQFrameConfig::GetPath("Cache/a", "key"), "Cache/a");
  KeyValueStore::Reload();
  // The second default is ignored, and reloading the store between the calls does not bring it in.
  EXPECT_EQ(RQFrameConfig::GetPath("Cache/b", "key"), "Cache/a");
}

TEST(GameEnvironment, TakesItsNamesFromThePackageAndRemakesItsFolders) {
  UseBuiltInResources({{"GameEnvironment.json", R"({"class": "RQFrame.GameEnvironment", "assemblyFile": "Game"})"}});
  EXPECT_EQ(GameEnvironment::AssemblyPath(), InScratch("storage/local/Assets/AssemblyFolder/Game"));
  // Asking for a path below the deleted folder is enough to make the Assets folder again.
  DeleteFolder(InScratch("storage/local"));
  EXPECT_EQ(GameEnvironment::AssetConfigPath(), InScratch("storage/local/Assets/AssetDatabase.manifest"));
  EXPECT_TRUE(FolderExists(InScratch("storage/local/Assets")));
  EXPECT_EQ(GameEnvironment::PlatformFolder(), "Android");
}

TEST(GameEnvironment, PrefersADownloadedFile) {
  EXPECT_EQ(GameEnvironment::GetHttpPathFromExternalOrInternal("/cfg/a"), InScratch("package/cfg/a"));
  WriteFiles(GameEnvironment::AssetRootPath(), {{"cfg/a", ""}});
  EXPECT_EQ(GameEnvironment::GetHttpPathFromExternalOrInternal("/cfg/a"),
            "file://" + InScratch("storage/local/Assets/cfg/a"));
}

}  // namespace
}  // namespace RQFrame
