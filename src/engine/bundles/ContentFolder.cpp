#include "engine/bundles/ContentFolder.h"

#include <map>
#include <set>

#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/Text.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/UnusedAssets.h"

namespace Engine {
namespace {

constexpr const char* kBundlesFolder = "bundles";
constexpr const char* kOptionsExtension = ".options";

/// The paths below `folder`, without hidden files and folders.
std::vector<std::string> ListSources(const std::filesystem::path& folder, Depth depth) {
  std::vector<std::string> paths;
  if (!FolderExists(folder)) return paths;
  for (const std::filesystem::path file : ListFiles(folder, depth)) {
    const std::string path = file.lexically_relative(folder);
    if (!Contains("/" + path, "/.")) paths.push_back(path);
  }
  return paths;
}

void CheckBundleName(const std::string& name, const std::string& file) {
  if (name.empty()) throw FormatError(file + ": a file below bundles/ must lie in a bundle's folder");
  const std::string head = Split(name, '/').front();
  if (head == ContentReference::kBuiltIn || head == ContentReference::kEngine || name.starts_with('@')) {
    throw FormatError(file + ": the name of a bundle cannot begin with \"" + head + "\"");
  }
}

/// Two files that a load could not tell apart.
void CheckNamesDiffer(const BundleContents& contents) {
  std::map<std::pair<std::string, std::string>, std::string> taken;
  for (const auto& [file, assets] : contents.Entries) {
    const std::pair key(ToLower(file.Key()), assets.empty() ? "" : assets.front().ClassName);
    if (const auto [other, is_new] = taken.emplace(key, file.Path); !is_new) {
      throw FormatError(JoinPath(contents.Name, file.Path) + ": its asset has the name and class of " + other->second);
    }
  }
}

/// References are looked at apart from the loading, which does not see into classes that it does not know.
void CheckReferences(const BundleContents& contents, const std::map<std::string, std::shared_ptr<Bundle>>& bundles) {
  const bool is_built_in = contents.Name == ContentReference::kBuiltIn;
  for (const BundleEntry& entry : contents.Entries) {
    for (const auto& [bundle, name] : entry.File.References()) {
      if (bundle.empty() || bundle == ContentReference::kEngine || bundle == ContentReference::kBuiltIn) continue;
      const std::string where = JoinPath(contents.Name, entry.File.Path) + ": \"@" + JoinPath(bundle, name) + "\": ";
      if (is_built_in) throw FormatError(where + "a built-in resource cannot depend on a bundle");
      if (!bundles.contains(bundle)) throw FormatError(where + "there is no such bundle");
    }
  }
}

void LoadEverything(const std::vector<BundleContents>& all, Strictness faults) {
  const ScopeExit release(&UnusedAssets::UnloadNow);
  std::map<std::string, std::shared_ptr<Bundle>> bundles;
  const auto find = [&](const std::string& name) { return bundles.contains(name) ? bundles.at(name) : nullptr; };
  for (const auto& contents : all) bundles[contents.Name] = New<Bundle>(contents, BundleSurroundings{find, faults});

  for (const BundleContents& contents : all) {
    Bundle& bundle = *bundles.at(contents.Name);
    bundle.LoadAllAssets();
    for (const BundleEntry& entry : contents.Entries) {
      if (entry.File.IsScene()) bundle.ReadScene(entry.File);
    }
    CheckReferences(contents, bundles);
  }
}

}  // namespace

std::vector<std::string> ContentFolder::BundleNames() const {
  std::set<std::string> names;
  for (const std::string& file : ListSources(root_ / kBundlesFolder, Depth::AllLevels)) {
    CheckBundleName(FolderOf(file), file);
    names.insert(FolderOf(file));
  }
  return {names.begin(), names.end()};
}

BundleContents ContentFolder::ReadBundle(const std::string& name) const {
  const bool is_built_in = name == ContentReference::kBuiltIn;
  const auto folder = is_built_in ? root_ / name : root_ / kBundlesFolder / name;
  std::vector<ContentFile> files;
  for (const std::string& path : ListSources(folder, is_built_in ? Depth::AllLevels : Depth::TopOnly)) {
    if (path.ends_with(kOptionsExtension)) {
      if (FileExists(folder / WithoutExtension(path))) continue;
      throw FormatError(JoinPath(name, path) + ": the file that these options are for is not there");
    }
    const auto options = folder / (path + kOptionsExtension);
    files.push_back({path, ReadFile(folder / path), FileExists(options) ? ReadFileText(options) : ""});
  }
  auto contents = BundleContents::Of(name, std::move(files));
  CheckNamesDiffer(contents);
  return contents;
}

CompiledContent ContentFolder::Compile(Strictness faults) const {
  if (!FolderExists(root_)) throw FileNotFoundError("There is no content folder " + root_.string());
  std::vector<BundleContents> all;
  for (const std::string& name : BundleNames()) all.push_back(ReadBundle(name));
  all.push_back(ReadBundle(std::string(ContentReference::kBuiltIn)));
  LoadEverything(all, faults);

  CompiledContent compiled{.BuiltIn = std::move(all.back())};
  all.pop_back();
  compiled.Bundles = std::move(all);
  return compiled;
}

}  // namespace Engine
