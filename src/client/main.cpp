/*
 * Turns the command line into `ClientOptions` and runs the client with them. Bad arguments end the
 * process inside the parsing macro, before a `ClientProgram` exists; later exceptions are printed
 * to the error stream and give exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "client/program/ClientProgram.h"

namespace {

using namespace Engine;

// Takes exactly two sides, each from 1 to 8192: "1334x750" gives {1334, 750}, while "1334",
// "0x750" and "8193x750" are refused.
Resolution ParseScreenSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  const auto sides = Split(text, 'x');
  const auto side = [&](size_t index) {
    // A wrong number of pieces or an unreadable number becomes 0, so the one range check below
    // refuses them all.
    const int pixels = sides.size() == 2 ? TryParse<int>(sides[index]).value_or(0) : 0;
    if (pixels <= 0 || pixels > kLongestSide) throw CLI::ValidationError("--screen", "give a size such as 1334x750");
    return pixels;
  };
  return {side(0), side(1)};
}

void AddOptions(CLI::App& app, RQFrame::ClientOptions& options) {
  app.add_option("--package", options.Package, "The installed package: DIR/package of `rqtool pack`")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--storage", options.Storage, "Where downloads, settings and logs are kept")
      ->required()
      ->type_name("DIR");
  app.add_flag("--headless", options.Headless, "Opens no window and no sound device");
  // The callback runs during parsing and writes through a reference, so `options` must outlive the
  // parse. The `ValidationError` it may throw is reported like any other bad argument.
  app.add_option_function<std::string>(
         "--screen", [&](const std::string& text) { options.ScreenSize = ParseScreenSize(text); },
         "The screen's size in pixels; 1334x750 unless given")
      ->type_name("WxH");
  app.add_flag("--full-update", options.FullUpdate, "Updates by resource packages, in place of bundles on demand");
  app.add_option("--input", options.Input, "A script that plays the game (see docs/formats.md)")
      ->check(CLI::ExistingFile);
  app.add_option("--shots", options.Shots, "Where the script's pictures go")->type_name("DIR");
  // The check's own description is blanked so that the help shows just SECONDS.
  app.add_option("--timeout", options.TimeoutSeconds, "Fails when the client has not quit by then")
      ->type_name("SECONDS")
      ->check(CLI::PositiveNumber.description(""));
  app.add_flag("--fail-on-error", options.FailOnError, "Fails at the end when any error line was logged");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The game's client. It exits with 0 when it quits, and otherwise gives the reason.");
  // Options copy these defaults when they are added, so this has to come before `AddOptions`.
  app.option_defaults()->take_last();  // so that what is passed on to it overrides a script's own choice
  RQFrame::ClientOptions options;
  AddOptions(app, options);
  CLI11_PARSE(app, argc, argv);

  try {
    RQFrame::ClientProgram(options).Run();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rqclient: %s\n", error.what());
    return 1;
  }
}
