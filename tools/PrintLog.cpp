/*
 * Turns binary log files into text, taking a path that names either one file or a folder. Records
 * are printed as they are read, so those ahead of a damaged place are already out when the error
 * comes.
 */
#include "tools/PrintLog.h"

#include <algorithm>
#include <ostream>

#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/text/Text.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/log/DateCompareFileInfo.h"
#include "foundation/log/LogRecord.h"

namespace RQTool {
namespace {

using namespace RQFrame;

// A folder without log files is an error rather than an empty printout.
std::vector<std::string> LogFilesOldestFirst(const std::string& folder) {
  std::vector<std::string> paths;
  for (const FileSystemInfo& file : NewestFirst(ListFiles(folder, Depth::AllLevels))) {
    if (file.FullName.ends_with(DefinitionCfg::Ext_MoneFile)) paths.push_back(file.FullName);
  }
  if (paths.empty()) throw FileNotFoundError("There are no log files in " + folder);
  std::ranges::reverse(paths);
  return paths;
}

void PrintRecords(const std::string& path, std::ostream& out) {
  MemoryStream stream(ReadFile(path));
  while (const auto record = LogRecord::ReadFrom(stream)) out << record->Time << record->Line << '\n';
}

}  // namespace

void PrintLog(const std::string& path, std::ostream& out) {
  if (!FolderExists(path)) return PrintRecords(path, out);
  std::vector<std::string> damage;
  for (const std::string& file : LogFilesOldestFirst(path)) {
    out << "== " << file << '\n';
    // Only a FormatError is put off until the end; any other exception stops the whole run. For a
    // single file, nothing is put off.
    try {
      PrintRecords(file, out);
    } catch (const FormatError& error) {
      damage.push_back(file + ": " + error.what());
    }
  }
  if (!damage.empty()) throw FormatError(Join(damage, "\n"));
}

}  // namespace RQTool
