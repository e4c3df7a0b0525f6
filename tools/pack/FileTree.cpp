/*
 * Moves whole folders between disk and memory and encodes them for the client. The map keeps paths
 * sorted, which gives the archives a stable order.
 */
#include "tools/pack/FileTree.h"

#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/text/NumberText.h"
#include "foundation/files/RQUtil.h"
#include "foundation/zip/ZipWriter.h"
#include "tools/pack/Layout.h"

namespace RQTool {

FileTree ReadTree(const std::filesystem::path& folder) {
  FileTree files;
  for (const std::filesystem::path file : ListFiles(folder, Depth::AllLevels)) {
    files[file.lexically_relative(folder)] = ReadFile(file);
  }
  return files;
}

void WriteTree(const std::filesystem::path& folder, const FileTree& files) {
  // Clearing the folder first keeps files of an earlier output from surviving beside the new ones.
  DeleteFolder(folder);
  for (const auto& [path, bytes] : files) {
    CreateFolder((folder / path).parent_path());
    FileStream file(folder / path, FileMode::CreateNew);
    file.Write(bytes);
    file.Close();
  }
}

Bytes Zipped(const FileTree& files) {
  // With the real time, equal files would give different archives and so different CRCs.
  const DateTime fixed_time(2020, 1, 1);
  MemoryStream archive;
  RQFrame::ZipWriter writer(archive);
  for (const auto& [path, bytes] : files) writer.Add(path, bytes, fixed_time);
  writer.Finish();
  return archive.TakeContents();
}

Bytes Scrambled(std::string_view text) {
  Bytes bytes = ToBytes(text);
  RQFrame::RQUtil::EncryptTone(bytes);
  return bytes;
}

// Small values keep their leading zeros: 0x1A becomes "0000001A".
std::string CrcText(uint32_t crc) { return NumberText(crc, "X8"); }

}  // namespace RQTool
