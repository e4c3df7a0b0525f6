#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/io/StreamReader.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"
#include "foundation/zip/ZipFile.h"

namespace RQFrame {
namespace {

void ExtractEntry(const ZipFile& archive, const ZipEntry& entry, const std::string& path, bool asIone) {
  CreateFolder(FolderOf(path));
  ReplacingFile file(path);
  int32_t seed = FileUtils::SEED_IONE;
  archive.Read(entry, [&](std::span<uint8_t> block) { file.Write(asIone ? RQUtil::EncryptIone(block, seed) : block); });
  file.Commit();
}

}  // namespace

bool FileUtils::ExtractZipFile(const std::string& archiveFileName, const std::string& outFolder,
                               const std::string& password, bool encryptFlag) {
  ZipFile archive(archiveFileName);
  return ExtractZipFile(archive, outFolder, password, encryptFlag);
}

bool FileUtils::ExtractZipFile(Stream& stream, const std::string& outFolder, const std::string& password,
                               bool encryptFlag) {
  const ScopeExit close([&stream] { Log::Try([&stream] { stream.Close(); }); });
  ZipFile archive(stream);
  return ExtractZipFile(archive, outFolder, password, encryptFlag);
}

bool FileUtils::ExtractZipFile(ZipFile& zipFile, const std::string& outFolder, const std::string& password,
                               bool encryptFlag) {
  const bool extracted = Log::Try([&] {
    CreateFolder(outFolder);
    if (!password.empty()) zipFile.SetPassword(password);
    for (const ZipEntry& entry : zipFile.Entries()) {
      const auto path = PathUnder(outFolder, entry.Name);
      if (entry.IsFile() && path && path != outFolder) ExtractEntry(zipFile, entry, *path, encryptFlag);
    }
  });
  zipFile.Close();
  return extracted;
}

int64_t FileUtils::GetExtractedZipSize(const std::string& filePath, const std::string& password) {
  ZipFile archive(filePath);
  if (!password.empty()) archive.SetPassword(password);
  int64_t total = 0;
  for (const ZipEntry& entry : archive.Entries()) {
    if (entry.IsFile() && (entry.Size < 0 || __builtin_add_overflow(total, entry.Size, &total))) {
      throw OverflowError(filePath + " claims an impossible size.");
    }
  }
  return total;
}

void FileUtils::removeFileList(const std::string& removeList_FileName, const std::string& destPath) {
  if (!Exists(removeList_FileName)) return;
  StreamReader list(removeList_FileName);
  while (list.Peek() > 0) {
    if (const auto path = PathUnder(destPath, *list.ReadLine())) Delete(*path);
  }
}

}  // namespace RQFrame
