/*
 * Splits and joins paths as plain text. `FileNameStart` and `ExtensionStart` find the cut points
 * that the piece functions share, while `PathUnder` normalizes a name and refuses one that would
 * leave the folder.
 */
#include "base/io/Paths.h"

#include <filesystem>

#include "base/text/Text.h"

namespace Engine {
namespace {

constexpr std::string_view kSeparators = "/\\";

// Looks only for forward slashes, so `PathUnder` converts the name first.
bool IsAbsolute(std::string_view path) {
  const bool has_drive = !path.empty() && IsAsciiLetter(path[0]) && path.substr(1).starts_with(":/");
  return path.starts_with('/') || has_drive;
}

// Without a separator, `npos + 1` wraps to 0, the start of the path.
size_t FileNameStart(std::string_view path) { return path.find_last_of(kSeparators) + 1; }

size_t ExtensionStart(std::string_view path) {
  const size_t dot = path.rfind('.');
  // A dot in a folder's name does not count: "a.b/c" has no extension.
  return dot != std::string_view::npos && dot >= FileNameStart(path) ? dot : path.size();
}

}  // namespace

std::optional<std::string> PathUnder(std::string_view folder, std::string_view name) {
  const std::string slashed = WithForwardSlashes(name);
  if (IsAbsolute(slashed) || slashed.find('\0') != std::string::npos) return std::nullopt;
  const std::filesystem::path normal = std::filesystem::path(slashed).lexically_normal();
  // Normalizing leaves ".." only at the front: "a/../b" becomes "b", but "a/../../b" becomes
  // "../b" and is refused.
  if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
  return JoinPath(folder, normal == "." ? "" : normal.native());
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty() || name.empty()) return std::string(folder).append(name);
  return std::string(TrimEnd(folder, kSeparators)).append("/").append(TrimStart(name, kSeparators));
}

std::string WithForwardSlashes(std::string_view path) { return Replace(path, "\\", "/"); }

std::string FolderOf(std::string_view path) {
  const size_t name_start = FileNameStart(path);
  // The root keeps its slash: "/a" gives "/", while "a/b" gives "a".
  const bool in_root = name_start == 1;
  return std::string(path.substr(0, name_start == 0 || in_root ? name_start : name_start - 1));
}

std::string FileNameOf(std::string_view path) { return std::string(path.substr(FileNameStart(path))); }
std::string StemOf(std::string_view path) { return FileNameOf(WithoutExtension(path)); }
std::string ExtensionOf(std::string_view path) { return std::string(path.substr(ExtensionStart(path))); }
std::string WithoutExtension(std::string_view path) { return std::string(path.substr(0, ExtensionStart(path))); }

}  // namespace Engine
