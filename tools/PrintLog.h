#pragma once

#include <iosfwd>
#include <string>

namespace RQTool {

/// Prints a log file as text, or every log file below a folder, oldest first and each under its name. A damaged file is
/// printed as far as it can be read, and throws `FormatError` once all the others have been printed.
void PrintLog(const std::string& path, std::ostream& out);

}  // namespace RQTool
