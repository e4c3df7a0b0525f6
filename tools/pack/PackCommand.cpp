/*
 * Fills in the build's own key and module, hands the options to the packer and prints a summary of
 * what came back. Both are looked up relative to the running executable, not the current folder.
 */
#include "tools/pack/PackCommand.h"

#include <cstdio>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "platform/modules/SignedImage.h"
#include "tools/pack/Layout.h"

namespace RQTool {
namespace {

/// The folder above the tool's "bin".
std::filesystem::path BuildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path KeyOfTheBuild() {
  const auto folder = BuildFolder() / "keys";
  const auto file = folder / "module-private.pem";
  if (!FileExists(file)) {
    CreateFolder(folder);
    // The folder is closed to other users before the key is written into it, not after.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    ReplaceFile(file, SignedImage::MakePrivateKey());
  }
  return file;
}

}  // namespace

void PackCommand::Run() {
  // The key is read, and on first use made, even when no module is packed.
  Options.PrivateKey = ReadFileText(KeyFile.empty() ? KeyOfTheBuild() : KeyFile);
  if (!WithoutModule) Options.Module = BuildFolder() / "lib" / (Layout::kModuleName + ".so");
  Options.LoadModule = true;

  const PackedPaths paths = Pack(Options);
  std::printf("Packed version %s into %s: %zu bundles, %zu incremental packages\n", Options.Version.c_str(),
              Options.Out.c_str(), paths.Bundles.size(), paths.IncrementalPackages.size());
}

}  // namespace RQTool
