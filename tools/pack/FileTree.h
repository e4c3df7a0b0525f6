#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/containers/Bytes.h"

namespace RQTool {

/// Files by their relative path. Everything is made in memory first, so that a failure leaves the old output whole.
using FileTree = std::map<std::string, Engine::Bytes>;

FileTree ReadTree(const std::filesystem::path& folder);
/// Makes `files` all that the folder holds.
void WriteTree(const std::filesystem::path& folder, const FileTree& files);
/// A zip archive that depends on nothing but the files.
Engine::Bytes Zipped(const FileTree& files);

/// Text as a ".tone" file keeps it.
Engine::Bytes Scrambled(std::string_view text);
/// The CRC-32 as eight upper-case hexadecimal digits.
std::string CrcText(uint32_t crc);

}  // namespace RQTool
