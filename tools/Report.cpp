/*
 * Reports only exceptions derived from std::exception; anything else that a command throws passes
 * through.
 */
#include "tools/Report.h"

#include <cstdio>
#include <exception>

namespace RQTool {

int RunReportingErrors(const std::function<void()>& command) {
  try {
    command();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rqtool: %s\n", error.what());
    return 1;
  }
}

}  // namespace RQTool
