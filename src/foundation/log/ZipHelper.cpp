/*
 * Packs folder trees into a zip archive. ZipLogFolder picks the day folders, holds back the log's
 * writers and closes the current log file before it calls CreateZip, which sends each folder
 * through CreateZipFiles into one shared archive. CreateZipFiles calls itself for subfolders, and
 * its size limit is measured on the whole archive so far.
 */
#include "foundation/log/ZipHelper.h"

#include <algorithm>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Utf16.h"
#include "foundation/log/Diagnostic.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

constexpr int kDeflateLevel = 5;
constexpr int64_t kNoLimit = -1;

std::vector<std::string> EntriesLastFirst(const std::string& folder) {
  std::vector<std::string> paths = ListFiles(folder);
  std::ranges::move(ListFolders(folder), std::back_inserter(paths));
  std::ranges::sort(paths, std::greater());
  return paths;
}

}  // namespace

void ZipHelper::ZipLogFolder(const std::string& zipFileName, int iDayCount, int64_t maxSize,
                             std::string_view startDate) {
  const std::vector<std::string> folders = Diagnostic::SearchNewestDateLogFile(iDayCount, startDate);
  if (folders.empty()) return;
  const std::string base = FileSystemInfo::Of(Diagnostic::LogFileName() + "/").FullName;
  DeleteFile(zipFileName);
  Log::InfoToFile(Concat("[ZipHelper] ZipLogFolder CreateZip zipFileName:", zipFileName, " maxSize:", maxSize));

  // Locked before the close, or another thread's line could open a new file in between and be
  // written while the folders are packed.
  const auto lock = Diagnostic::LockWriting();
  Diagnostic::CloseLogFile();
  CreateZip(folders, base, zipFileName, maxSize);
}

void ZipHelper::CreateZip(const std::vector<std::string>& sourceFilePathList, std::string_view baseFilePath,
                          const std::string& destinationZipFilePath, int64_t maxSize) {
  ReplacingFile file(destinationZipFilePath);
  ZipWriter archive(file, kDeflateLevel);
  for (const std::string& folder : sourceFilePathList) CreateZipFiles(folder, archive, baseFilePath, maxSize);
  archive.Finish();
  file.Commit();
}

void ZipHelper::CreateZip(const std::string& sourceFilePath, std::string_view baseFilePath,
                          const std::string& destinationZipFilePath) {
  CreateZip(std::vector{sourceFilePath}, baseFilePath, destinationZipFilePath, kNoLimit);
}

void ZipHelper::CreateZipFiles(const std::string& sourceFilePath, ZipWriter& zipStream,
                               std::string_view baseSrcFilePath, int64_t maxSize) {
  for (const std::string& path : EntriesLastFirst(sourceFilePath)) {
    // With a limit of 1000, an archive at 990 still takes the next file whole; at 1000 or more,
    // neither this folder nor those after it add anything.
    if (maxSize > 0 && zipStream.Length() >= maxSize) return;
    if (FolderExists(path)) {
      // A subfolder that has been started goes in whole, whatever its size.
      CreateZipFiles(path, zipStream, baseSrcFilePath, kNoLimit);
    } else if (!path.ends_with(".meta")) {
      zipStream.Add(Utf16Substring(path, Utf16Length(baseSrcFilePath)), ReadFile(path));
    }
  }
}

}  // namespace RQFrame
