/*
 * Turns the text of a patch list into parallel lists of paths and checksums, and later moves the
 * patched results over the old files or clears the work files away. `Parse` touches no file, so a
 * bad line is found before anything is changed.
 */
#include "update/install/PatchList.h"

#include <unordered_set>

#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/Text.h"
#include "update/patch/PatchUtil.h"

namespace RQFrame {

PatchList PatchList::Parse(const Texts& lines, const std::string& root) {
  PatchList list;
  std::unordered_set<std::string> used;  // no two workers may meet at a file
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    const Texts fields = Split(line, '|');
    if (fields.size() < 3) throw FormatError("A line of the patch list lacks a field: " + line);
    const std::string relative = PathUnder("", fields[0]).value_or("");
    if (relative.empty()) throw FormatError("A line of the patch list leads out of the asset root: " + line);

    const std::string file = JoinPath(root, relative);
    list.RelativePaths.push_back(relative);
    list.OldFiles.push_back(file);
    list.Patches.push_back(file + PatchUtil::Const_String_DIFF);
    list.NewFiles.push_back(file + PatchUtil::Const_String_NEW);
    list.OldCrcs.push_back(fields[1]);
    list.NewCrcs.push_back(fields[2]);
    // All three names are claimed, because one line's file may bear the patch or result name of
    // another, and two workers would then use the same file.
    for (const std::string& path : {file, list.Patches.back(), list.NewFiles.back()}) {
      if (!used.insert(path).second) throw FormatError("A line of the patch list repeats a path: " + line);
    }
  }
  return list;
}

void PatchList::ReplaceOldFiles() const {
  // Each replacement stands by itself. An exception at entry 3 leaves entries 0 to 2 replaced and
  // their patches deleted, so the caller must treat the root as mixed.
  for (size_t index = 0; index < OldFiles.size(); ++index) {
    FileStream(NewFiles[index]).Sync();  // or a power cut could leave the new name without its content
    MoveFileOver(NewFiles[index], OldFiles[index]);
    DeleteFile(Patches[index]);
  }
}

void PatchList::DeleteWorkFiles() const {
  for (const std::string& path : Patches) DeleteFile(path);
  for (const std::string& path : NewFiles) DeleteFile(path);
}

}  // namespace RQFrame
