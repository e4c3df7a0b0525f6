#pragma once

#include <optional>
#include <string>
#include <string_view>

// Paths as text; nothing here looks at the disk. Both "/" and "\" separate, since names come from any kind of machine.

namespace Engine {

/// The path of `name` inside `folder`, or nothing when `name` is absolute, climbs out of the folder or holds a NUL.
/// Every path that is built from outside input (an archive's entry, a server's list) goes through here.
std::optional<std::string> PathUnder(std::string_view folder, std::string_view name);

/// The two with one "/" between them. For names that the program itself chose.
std::string JoinPath(std::string_view folder, std::string_view name);

std::string WithForwardSlashes(std::string_view path);

/// Of "a/b/c.tar.gz": "a/b", "c.tar.gz", "c.tar", ".gz" and "a/b/c.tar". A piece that is not there is empty.
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);
std::string StemOf(std::string_view path);
std::string ExtensionOf(std::string_view path);
std::string WithoutExtension(std::string_view path);

}  // namespace Engine
