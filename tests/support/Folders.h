#pragma once

#include <filesystem>

namespace Testing {

/// A folder that belongs to this test process and is removed when it ends. The application's storage is its "storage"
/// and the package its "package"; other names are free.
const std::filesystem::path& ScratchFolder();

/// The top of the checkout, for tests that read `content/`.
std::filesystem::path SourceFolder();

/// The build folder of the running preset, with `bin/` and `lib/`.
std::filesystem::path BuildFolder();

}  // namespace Testing
