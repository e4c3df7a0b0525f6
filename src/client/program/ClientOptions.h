#pragma once

#include <filesystem>
#include <optional>

#include "engine/app/Screen.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What `rqclient` is told on its command line.
struct ClientOptions {
  /// What was installed: the "package" that `rqtool pack` wrote.
  std::filesystem::path Package;
  /// Downloads, settings and logs, kept from run to run.
  std::filesystem::path Storage;

  bool Headless = false;
  Resolution ScreenSize{1334, 750};
  /// Switches micro-package mode off.
  bool FullUpdate = false;

  /// An `InputScript`; empty for none.
  std::filesystem::path Input;
  /// Where the script's pictures go; when empty, none are taken.
  std::filesystem::path Shots;
  std::optional<double> TimeoutSeconds;
  /// An error line in the game's or the engine's log makes the run a failure, once it has ended.
  bool FailOnError = false;
};

}  // namespace RQFrame
