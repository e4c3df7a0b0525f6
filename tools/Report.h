#pragma once

#include <functional>

namespace RQTool {

/// Runs one command and gives the process's exit code. An exception becomes a line on the error stream and code 1.
int RunReportingErrors(const std::function<void()>& command);

}  // namespace RQTool
