#include "foundation/log/DateCompareFileInfo.h"

#include <algorithm>

#include "base/io/Files.h"

namespace RQFrame {

FileSystemInfo FileSystemInfo::Of(const std::string& path) {
  return {std::filesystem::absolute(path).lexically_normal(), Engine::CreationTime(path)};
}

std::vector<FileSystemInfo> NewestFirst(const std::vector<std::string>& paths) {
  std::vector<FileSystemInfo> entries;
  for (const std::string& path : paths) entries.push_back(FileSystemInfo::Of(path));
  std::ranges::sort(entries, [](const FileSystemInfo& a, const FileSystemInfo& b) {
    const int order = DateCompareFileInfo::Compare(a, b);
    return order != 0 ? order < 0 : a.FullName > b.FullName;
  });
  return entries;
}

}  // namespace RQFrame
