/*
 * Parses the command line and then runs the one chosen subcommand. Options are written straight
 * into local variables, and each subcommand's callback merely stores what to do in command. The
 * work starts after parsing, under RunReportingErrors, which supplies the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/PrintLog.h"
#include "tools/Report.h"
#include "tools/pack/PackCommand.h"
#include "tools/serve/GameServer.h"

int main(int argc, char** argv) {
  CLI::App app("Stands in for the parties outside the client: the packer, the servers and the reader of its logs.");
  // Exactly one subcommand is demanded, so command is set whenever parsing succeeds.
  app.require_subcommand(1);
  // CLI11 calls the callbacks while it parses, and CLI11_PARSE catches only its own errors; work
  // done there would let its exceptions escape. The stored functions refer to locals of main,
  // which outlive the call.
  std::function<void()> command;

  RQTool::PackCommand pack;
  CLI::App* packer = app.add_subcommand("pack", "Makes what ships (DIR/package) and what is served (DIR/server).");
  packer->add_option("CONTENT", pack.Options.Content, "The content folder")->required()->check(CLI::ExistingDirectory);
  packer->add_option("--out", pack.Options.Out, "Its package/ and server/ are replaced")->required()->type_name("DIR");
  packer->add_option("--version", pack.Options.Version, "The resource version, such as 1.0.3")->required();
  packer->add_option("--gateway", pack.Options.Gateway, "The gateway's address")->required()->type_name("URL");
  packer->add_option("--resources", pack.Options.Resources, "The resource server's, if another")->type_name("URL");
  // A list option would otherwise take every value that follows, so "--previous OLD CONTENT" would
  // swallow the content folder. To give several, repeat the option.
  packer->add_option("--previous", pack.Options.Previous, "An earlier output to make an incremental package from")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  packer
      ->add_option("--key", pack.KeyFile, "The private key that signs the module; else one is made in the build folder")
      ->check(CLI::ExistingFile);
  packer->add_flag("--no-module", pack.WithoutModule, "Packs the resources without the game's module");
  packer->callback([&] { command = [&] { pack.Run(); }; });

  std::string log_path;
  CLI::App* log = app.add_subcommand("log", "Prints log files as text.");
  log->add_option("PATH", log_path, "A .mone file, or a folder with such files anywhere below it")->required();
  log->callback([&] { command = [&] { RQTool::PrintLog(log_path, std::cout); }; });

  std::string output_folder;
  int port = 8080;
  CLI::App* serve =
      app.add_subcommand("serve", "Plays the gateway and the resource server for DIR/server, on loopback.");
  serve->add_option("DIR", output_folder, "What `rqtool pack` wrote")->required();
  serve->add_option("--port", port, "0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
  serve->callback([&] { command = [&] { RQTool::ServeUntilInterrupted(output_folder, port); }; });

  // On wrong arguments, and for --help, this returns from main with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);
  return RQTool::RunReportingErrors(command);
}
