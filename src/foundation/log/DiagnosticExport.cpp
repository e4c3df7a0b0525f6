/*
 * Finds the newest log folders and files and packs files into a zip archive on a stream.
 * LogFilesToZipStream takes its list from SearchNewestLogFilePath, which joins the files of the
 * newest folders, sorts them and cuts the list. It then reads each file while the log's writers
 * are held back and adds it to the archive. SearchNewestDateLogFile stands apart: it gives folder
 * paths, for packing whole folders.
 */
#include <algorithm>

#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/Format.h"
#include "engine/EngineLog.h"
#include "foundation/log/Diagnostic.h"
#include "foundation/zip/ZipWriter.h"

namespace RQFrame {
namespace {

constexpr int kMostFolders = 100;
constexpr int kMostExportedFiles = 300;

template <class T>
std::vector<T> FirstFew(std::vector<T> items, int count) {
  // The clamp lets the list only shrink: 5 items with a count of 9 stay 5, and a negative count
  // leaves none.
  items.resize(std::clamp<ptrdiff_t>(count, 0, std::ssize(items)));
  return items;
}

/// The file may be the one that is being written, which is whole only while the writers wait.
Bytes ReadLogFile(const std::string& path) {
  const auto lock = Diagnostic::LockWriting();
  Diagnostic::Flush();
  return ReadFile(path);
}

}  // namespace

std::vector<std::string> Diagnostic::SearchNewestDateLogFile(int iDayCount, std::string_view startDate) {
  std::vector<std::string> folders;
  try {
    for (const FileSystemInfo& folder : NewestFirst(ListFolders(LogFileName()))) {
      // Folders come newest first, so the first path that contains startDate opens the range and
      // the older ones follow without a test.
      const bool started = !folders.empty() || folder.FullName.find(startDate, 1) != std::string::npos;
      if (started) folders.push_back(folder.FullName);
    }
  } catch (const IOError&) {
    // No folder, no logs.
  }
  return FirstFew(std::move(folders), iDayCount);
}

std::vector<FileSystemInfo> Diagnostic::GetNewestLogFolders() {
  auto folders = FirstFew(NewestFirst(ListFolders(LogFileName())), kMostFolders);
  for (const FileSystemInfo& folder : folders) EngineLog::Info("scan dir:" + folder.FullName);
  if (folders.size() == kMostFolders) EngineLog::Warning("GetNewestLogFolders out of limit");
  return folders;
}

std::vector<FileSystemInfo> Diagnostic::SearchNewestLogFilePath(int dayCount, int fileLimit) {
  std::vector<FileSystemInfo> files;
  try {
    for (const FileSystemInfo& folder : FirstFew(GetNewestLogFolders(), dayCount)) {
      std::ranges::move(NewestFirst(ListFiles(folder.FullName)), std::back_inserter(files));
    }
  } catch (const IOError& error) {
    EngineLog::Warning(Describe(error));
    EngineLog::Warning(StackTraceOf(error));
  }
  // Each folder was sorted by itself; the joined list needs its own sort, or the cut below could
  // drop newer files and keep older ones.
  std::ranges::stable_sort(files, [](const auto& a, const auto& b) { return FileNewestOrder(a, b) < 0; });
  files = FirstFew(std::move(files), fileLimit);
  for (const FileSystemInfo& file : files) EngineLog::Warning("add file:" + file.FullName);
  return files;
}

void Diagnostic::LogFilesToZipStream(int day, int count, Stream& stream) {
  const std::vector<FileSystemInfo> files = SearchNewestLogFilePath(day, kMostExportedFiles);
  EngineLog::Info(Concat("LogFilesToZipStream scan file:", files.size()));

  ZipWriter archive(stream);
  const auto close = [&] {
    // Runs even when Finish throws, so closing the stream is attempted on either path.
    const ScopeExit closeStream([&stream] { Guarded([&stream] { stream.Close(); }); });
    archive.Finish();
  };
  try {
    for (const FileSystemInfo& file : FirstFew(files, count)) {
      const Bytes content = ReadLogFile(file.FullName);
      EngineLog::Warning(Concat("LogFilesToZipStream write file:", file.FullName, " size:", content.size()));
      archive.Add(FileNameOf(file.FullName), content);
    }
  } catch (...) {
    close();
    throw;
  }
  close();
}

}  // namespace RQFrame
