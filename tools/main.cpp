#include <CLI/CLI.hpp>

#include "tools/Report.h"

int main(int argc, char** argv) {
  CLI::App app("Stands in for the parties outside the client: the packer, the servers and the reader of its logs.");
  app.require_subcommand(1);
  std::function<void()> command;

  CLI11_PARSE(app, argc, argv);
  return RQTool::RunReportingErrors(command);
}
