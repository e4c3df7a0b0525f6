#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/Errors.h"
#include "base/containers/Bytes.h"
#include "base/time/DateTime.h"

// Whole files and folders. Failures are `IOError`s (`FileNotFoundError` for what is missing) that name the path.
// To write a file, see ReplacingFile.h.

namespace Engine {

/// The disk, the user's share of it or the allowed size of a file has run out.
RQ_DECLARE_ERROR(DiskFullError, IOError);

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

Bytes ReadFile(const std::filesystem::path& path);

/// The file's bytes as they are, a byte-order mark included.
std::string ReadFileText(const std::filesystem::path& path);

int64_t FileLength(const std::filesystem::path& path);

/// In UTC. Where the file system keeps no creation time, it is that of the last change.
DateTime CreationTime(const std::filesystem::path& path);
DateTime LastWriteTime(const std::filesystem::path& path);

/// Makes the folder and its parents. The empty path is the current folder.
void CreateFolder(const std::filesystem::path& path);

/// What is not there counts as deleted. A folder goes with all that is in it.
void DeleteFile(const std::filesystem::path& path);
void DeleteFolder(const std::filesystem::path& path);

/// Fails when `to` exists.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Replaces `to` in one step; after a failure it is as it was. Both lie on one file system.
void MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

/// Replaces `to` in one step.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

enum class Depth { TopOnly, AllLevels };

/// Paths that begin with `folder`, sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, Depth depth = Depth::TopOnly);
std::vector<std::string> ListFolders(const std::filesystem::path& folder, Depth depth = Depth::TopOnly);

/// Throws "Could not VERB PATH: REASON".
[[noreturn]] void ThrowFileError(std::string_view verb, const std::filesystem::path& path, std::error_code reason);

}  // namespace Engine
