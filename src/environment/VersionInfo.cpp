/*
 * Reads the package's version file and the resource version file into two process-wide tables,
 * from which `GetString` and `GetInt` answer. `Initialize` has to run first, since until then
 * every key reads as "" or 0. It prefers the downloaded resource file to the packaged one, and
 * wipes the downloaded assets when they do not belong to this package or an update was left
 * unfinished.
 */
#include "environment/VersionInfo.h"

#include <array>

#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/FileUtils.h"
#include "foundation/log/Log.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {
namespace {

constexpr int kReadRetries = 2;
constexpr std::array<uint32_t, 5> kPartWeights = {1'000'000, 10'000, 100, 1, 1};

struct VersionFiles {
  VersionInfo::Pairs Version;
  VersionInfo::Pairs Resource;
};

VersionFiles& Files() { return ProcessWide<VersionFiles>(); }

std::string_view FirstLineOf(std::string_view text) { return text.substr(0, text.find('\n')); }

/// The "=" that ends the key with which `text` begins: on the same line, or the first thing on a later one.
size_t FindSign(std::string_view text) {
  const std::string_view line = FirstLineOf(text);
  // The search starts at 1, so a key has at least one character: "=a=b" has the key "=a".
  if (const size_t sign = line.find('=', 1); sign != std::string_view::npos) return sign;
  const std::string_view later = TrimStart(text.substr(line.size()));
  // Turns the rest's length back into a position: in "name\n= 1" the rest "= 1" has 3 of 8
  // characters, so the sign is at 5.
  return later.starts_with('=') ? text.size() - later.size() : std::string_view::npos;
}

void TakeVersionFile(const std::string& text) {
  Files().Version = VersionInfo::ParsePairs(text);
  for (const auto& [key, value] : Files().Version) EngineLog::Info("[VersionInfo] " + key + ": " + value);
}

void TakeResourceFile(const std::string& text) {
  // A byte order mark left in place would become part of the first key.
  Files().Resource = VersionInfo::ParsePairs(WithoutByteOrderMark(text));
}

/// Through the HTTP service, since on a phone the package is an archive and not a folder.
Steps ReadPackaged(std::string path, HttpTextCallback take) {
  // A failed read is only logged, so `Initialize` goes on with the table as it was.
  return HttpRequestService::GetRequest(
      std::move(path), std::move(take), kReadRetries,
      [](const std::optional<std::string>& error) { Log::Error(error.value_or("")); });
}

void LogVersions(std::string_view format) {
  Log::InfoToFile(Format(format, Build::mode, VersionInfo::PackageVersionName(), VersionInfo::PackageVersionCode(),
                         VersionInfo::ResourceVersionName(), VersionInfo::ResourceVersionCode()));
}

}  // namespace

std::string VersionInfo::PATH() { return Application::StreamingAssetsPath() + "/" + VersionFileName; }

std::string VersionInfo::PATH_RES() { return Application::StreamingAssetsPath() + "/" + ResourceFileName; }

std::string VersionInfo::DownloadedResourcePath() { return GameEnvironment::AssetRootPath() + ResourceFileName + "_"; }

std::string VersionInfo::UnfinishedUpdateMarkPath() { return GameEnvironment::AssetRootPath() + "updating"; }

Steps VersionInfo::Initialize() {
  co_yield ReadPackaged(PATH(), TakeVersionFile);

  // Emptied first, so that a failed read leaves no values of an earlier run.
  Files().Resource.clear();
  if (FileExists(DownloadedResourcePath())) {
    // If this throws, the table stays empty, and the base version read below is "". That differs
    // from the name of the package, so the assets are wiped and the packaged file is read instead.
    Log::Try([] { TakeResourceFile(ReadFileText(DownloadedResourcePath())); });
  } else {
    co_yield ReadPackaged(PATH_RES(), TakeResourceFile);
  }
  LogVersions("[VersionInfo] BuildMode:{0}   packageVersion:{1}/{2}   resourceVersion:{3}/{4}");

  const std::string base = GetString("BaseVersionName", false);
  // Both conditions must hold for the assets to stay. Resources with the base version "1.2.0" are
  // wiped under a package "1.3.0", and a leftover mark forces the wipe even when the names agree.
  if (base == PackageVersionName() && !FileExists(UnfinishedUpdateMarkPath())) co_return;

  Log::InfoToFile("[VersionInfo] check resource: build packageVersionName:" + PackageVersionName() +
                  " baseVersionName:" + (base.empty() ? "null" : base));
  WipeAssetRoot();
  Files().Resource.clear();
  // The wipe has removed the downloaded resource file as well, so the table must now describe the
  // packaged resources.
  co_yield ReadPackaged(PATH_RES(), TakeResourceFile);
  LogVersions("[VersionInfo] reset BuildMode:{0}   PackageVersion:{1}/{2}   ResourceVersion:{3}/{4}");
}

void VersionInfo::WipeAssetRoot() {
  const std::string root = GameEnvironment::AssetRootPath();
  // The mark goes last, so that a wipe which is cut short is taken up again at the next start.
  Log::Try([&root, mark = UnfinishedUpdateMarkPath()] {
    // The mark has to exist before the first deletion; a wipe that was caused by a differing base
    // version finds none yet.
    ReplaceFile(mark, "");
    for (const std::string& folder : ListFolders(root)) DeleteFolder(folder);
    for (const std::string& file : ListFiles(root)) {
      if (FileNameOf(file) != FileNameOf(mark)) DeleteFile(file);
    }
  });
  // Stands outside the `Log::Try`, so it is also attempted after an error in the steps above. The
  // folder is then made anew for later downloads.
  FileUtils::DeletedDirectory(root);
  FileUtils::CreateDirectory(root);
}

std::string VersionInfo::GetString(const std::string& key, bool is_version) {
  const Pairs& pairs = is_version ? Files().Version : Files().Resource;
  return pairs.contains(key) ? pairs.at(key) : "";
}

int32_t VersionInfo::GetInt(const std::string& key, bool is_version) {
  // Text that is no number reads as 0, just like an absent key, so callers cannot tell these from
  // a real 0.
  return TryParse<int32_t>(GetString(key, is_version)).value_or(0);
}

int32_t VersionInfo::ParseVersion(std::string_view version) {
  const std::vector<std::string> parts = Split(version, '.');
  // Unsigned, so that a huge part wraps around instead of being undefined behaviour.
  uint32_t code = 0;
  for (size_t index = 0; index < std::min(parts.size(), kPartWeights.size()); ++index) {
    code += static_cast<uint32_t>(TryParse<int32_t>(parts[index]).value_or(0)) * kPartWeights[index];
  }
  return static_cast<int32_t>(code);
}

// Takes one pair per round. "a = 1\nb=\n2" gives a = "1" and b = "2", since blanks and line breaks
// after the sign are skipped before the value is read. A repeated key keeps its last value, a line
// without a sign is passed over, and a key with nothing after it until the end of the text is
// dropped.
VersionInfo::Pairs VersionInfo::ParsePairs(std::string_view text) {
  Pairs pairs;
  while (!(text = TrimStart(text)).empty()) {
    if (const size_t sign = FindSign(text); sign != std::string_view::npos) {
      const std::string key(TrimEnd(text.substr(0, sign)));
      text = TrimStart(text.substr(sign + 1));
      if (!text.empty()) pairs.insert_or_assign(key, std::string(TrimEnd(FirstLineOf(text))));
    }
    // After the trim the text begins with a visible character, so each round removes something and
    // the loop ends.
    text.remove_prefix(FirstLineOf(text).size());
  }
  return pairs;
}

std::string Build::packageVersionName() { return VersionInfo::PackageVersionName(); }
int32_t Build::packageVersionCode() { return VersionInfo::PackageVersionCode(); }
std::string Build::resourceVersionName() { return VersionInfo::ResourceVersionName(); }
int32_t Build::resourceVersionCode() { return VersionInfo::ResourceVersionCode(); }
std::string Build::assemblyVersionName() { return VersionInfo::AssemblyVersionName(); }
int32_t Build::assemblyVersionCode() { return VersionInfo::AssemblyVersionCode(); }

}  // namespace RQFrame
