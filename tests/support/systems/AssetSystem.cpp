/*
 * Builds a complete asset package from test content and starts the real asset service on it. The
 * given files are written to the scratch folder, read back as bundles, merged with the checkout's
 * if asked, and packed into the streaming assets path together with a gateway file and a version
 * answer. The package must be in place before the service initializes, since the service reads its
 * settings and bundles from there. Afterwards FinishLoads drives frames until the loads are done.
 */
#include "support/systems/AssetSystem.h"

#include <nlohmann/json.hpp>

#include "base/io/Paths.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/bundles/ContentFolder.h"
#include "foundation/config/Build.h"
#include "foundation/files/RQUtil.h"
#include "support/Folders.h"
#include "tools/pack/BundleSet.h"
#include "tools/pack/Layout.h"

namespace Testing {
namespace {

using namespace RQFrame;
using RQTool::FileTree;

constexpr int32_t kVersionCode = 1'000'000;
constexpr int kMostFrames = 10'000;

const std::string kBuiltIn(ContentReference::kBuiltIn);

/// The bundles of the folders, the built-in resources among them. A later folder's file replaces an earlier one's.
std::map<std::string, BundleContents> ReadBundles(const std::vector<ContentFolder>& folders) {
  std::map<std::string, std::map<std::string, BundleEntry>> entries;
  for (const ContentFolder& folder : folders) {
    std::vector<std::string> names = folder.BundleNames();
    // The built-in resources are read and merged by the same path as the bundles, under their
    // reserved name.
    names.push_back(kBuiltIn);
    for (const std::string& name : names) {
      auto& by_path = entries[name];
      // Entries are keyed by path, so when two folders both have "a.txt" in a bundle, the later
      // folder's file wins and the other files of both remain.
      for (const BundleEntry& entry : folder.ReadBundle(name).Entries) by_path.insert_or_assign(entry.File.Path, entry);
    }
  }

  std::map<std::string, BundleContents> bundles;
  for (auto& [name, by_path] : entries) {
    bundles[name].Name = name;
    for (auto& [path, entry] : by_path) bundles[name].Entries.push_back(std::move(entry));
  }
  return bundles;
}

/// The gateway is a file of the package. Without a resource server, every bundle is read from the package.
void AddEnvironment(FileTree& package) {
  const Json environment = {{"LanguageList", "EN"},
                            {"ServerList", {{"Release", {{"HttpGateUrl", Application::StreamingAssetsPath()}}}}}};
  package["cfg/" + RQUtil::toEncryptToneName("Evn.json")] = RQTool::Scrambled(environment.dump());
  package[RQTool::Layout::kVersionAnswer] = ToBytes(R"({"code": 0, "data": {"version": "1.0.0"}})");
}

void InstallPackage(const std::vector<ContentFolder>& folders) {
  FileTree package;
  std::vector<BundleContents> bundles;
  for (auto& [name, contents] : ReadBundles(folders)) {
    // The built-in resources become a file of their own in the package and stay out of the bundle
    // set.
    if (name == kBuiltIn) {
      package[std::string(BuiltInResources::kFileName)] = contents.Write();
    } else {
      bundles.push_back(std::move(contents));
    }
  }
  RQTool::BundleSet(bundles, kVersionCode).AddToPackage(package);
  AddEnvironment(package);
  RQTool::WriteTree(Application::StreamingAssetsPath(), package);
}

/// Nothing here waits for a socket, so the frames need no pause between them.
void RunFramesUntil(const std::function<bool()>& done) {
  for (int frame = 0; !done(); ++frame) {
    // Reached only after 10,000 frames without success, so a load that hangs fails the test
    // instead of blocking it.
    if (frame == kMostFrames) throw Error("the asset service does not come to rest");
    RunFrames();
  }
}

}  // namespace

AssetSystem::AssetSystem(const Files& content, Base base) {
  FileTree sources;
  for (const auto& [path, data] : content) sources[path] = ToBytes(data);
  RQTool::WriteTree(ScratchFolder() / "content", sources);

  std::vector folders = {ContentFolder(ScratchFolder() / "content")};
  // The checkout goes to the front because later folders win: a test's own file replaces the
  // checkout's at the same path.
  if (base == Base::Checkout) folders.emplace(folders.begin(), SourceFolder() / "content");
  InstallPackage(folders);

  // The service starts with this mode off, whatever the test has set. The test's value is put back
  // once the start-up is over, so it applies to the loads that follow.
  const bool mode = Build::MicroPackageMode.exchange(false);
  assets_ = Root()->AddComponent<AssetService>();
  const RoutineHandle start_up = assets_->StartRoutine(assets_->Initialize());
  // The routine's end alone is not enough: the wait also lasts until the remote version name is
  // set.
  RunFramesUntil([&] { return start_up->IsDone() && Build::VersionNameRemote; });
  Build::MicroPackageMode = mode;
}

void AssetSystem::FinishLoads() const {
  // One frame runs before the first look at Loading(), even when nothing is being loaded.
  RunFrames();
  RunFramesUntil([this] { return !assets_->Loading(); });
}

}  // namespace Testing
