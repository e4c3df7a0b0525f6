/*
 * Compares trees of files by path and bytes to make the downloads of a release. Both kinds start
 * from the same database and resource file; the full one adds every bundle, the incremental one
 * only the differences, with text lists of what to patch and what to delete.
 */
#include "tools/pack/UpdatePackages.h"

#include "base/crypto/Crc32.h"
#include "base/io/MemoryStream.h"
#include "tools/pack/Layout.h"
#include "update/patch/BinaryPatchUtility.h"

namespace RQTool {
namespace {

Bytes Patch(const Bytes& from, const Bytes& to) {
  MemoryStream patch;
  RQFrame::BinaryPatchUtility::Create(from, to, patch);
  return patch.TakeContents();
}

// The database is left out by name, or it would be patched and listed like a bundle.
bool IsBundle(const std::string& path) { return path.starts_with(Layout::kBundles) && path != Layout::kDatabase; }

/// The database always travels whole: a client moves its copy away, and would have nothing to patch.
FileTree CommonFiles(const FileTree& package, const Release& release) {
  return {{Layout::kDatabase, package.at(Layout::kDatabase)}, {Layout::kResourceFile, ToBytes(release.ResourceFile())}};
}

}  // namespace

FileTree FullPackage(const FileTree& package, const Release& release) {
  FileTree files = CommonFiles(package, release);
  for (const auto& [path, bytes] : package) {
    if (IsBundle(path)) files[path] = bytes;
  }
  return files;
}

FileTree IncrementalPackage(const FileTree& previous, const FileTree& package, const Release& release) {
  FileTree files = CommonFiles(package, release);
  std::string patched;
  for (const auto& [path, bytes] : package) {
    if (!IsBundle(path)) continue;
    const auto old = previous.find(path);
    if (old == previous.end()) {
      files[path] = bytes;
    } else if (old->second != bytes) {
      // The patch travels as "PATH_b", and its list line gives the path, then the checksums of the
      // complete old and new files. An unchanged bundle appears nowhere.
      files[path + "_b"] = Patch(old->second, bytes);
      patched += path + "|" + CrcText(Crc32(old->second)) + "|" + CrcText(Crc32(bytes)) + "\n";
    }
  }
  std::string removed;
  for (const auto& [path, bytes] : previous) {
    // A renamed bundle counts twice: its old path is listed here, its new one was added above.
    if (IsBundle(path) && !package.contains(path)) removed += path + "\n";
  }
  if (!patched.empty()) files["blist"] = ToBytes(patched);
  if (!removed.empty()) files["remove.txt"] = ToBytes(removed);
  return files;
}

}  // namespace RQTool
