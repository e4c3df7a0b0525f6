#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/textures/Picture.h"
#include "support/Process.h"

namespace Testing {

/// A start of the real `rqclient` that has ended.
struct ClientRun {
  int ExitCode = 0;
  /// The milestones.
  std::string Output;
  /// The engine's log, the game's error lines, a sanitizer's report and the reason for a failure.
  std::string ErrorOutput;
  /// The game's log.
  std::string Log;

  /// It quit in good order, and logged no error.
  testing::AssertionResult IsClean() const;
};

/// Whether `text` holds all of `parts`, one after the other.
testing::AssertionResult HasInOrder(const std::string& text, const std::vector<std::string>& parts);
int CountOf(const std::string& text, const std::string& part);

/// The sample as its users meet it: packed and served by the running preset's `rqtool`, and played by its `rqclient`.
/// Each start finds the storage as the last one left it, but for the log. With RQ_SHOTS set, pictures go there.
///
///     SampleGame game;
///     game.Pack(game.Serve());
///     EXPECT_TRUE(game.Play(game.BootScript()).IsClean());
class SampleGame {
 public:
  using Options = std::vector<std::string>;

  SampleGame();

  /// A copy of the checkout's content/, for the test to change before it packs.
  std::filesystem::path Content() const { return folder_ / "content"; }
  /// Sets a member of the copy's package.json to some JSON.
  void Configure(const std::string& member, const std::string& json) const;
  /// What the packer writes: "package" and "server".
  std::filesystem::path Output() const { return folder_ / "output"; }
  std::filesystem::path Storage() const { return folder_ / "storage"; }
  /// The private key that the packer signs with.
  std::filesystem::path KeyFile() const { return folder_ / "key.pem"; }

  /// Starts `rqtool serve` on the output, and gives its address.
  std::string Serve();
  /// Throws when the packer fails. The first package is the installed one, and stays so whatever is packed later.
  void Pack(const std::string& gateway, const std::string& version = "1.0.0", const Options& options = {});
  /// Makes the latest package the installed one, as a store would.
  void Install() const;

  static std::string BootScript();
  /// Starts the client on the text of an input script. It is headless, unless `InWindow`, and has a time-out.
  Process& Start(const std::string& script, const Options& options = {});
  /// Waits for that client's end.
  ClientRun Finish();
  ClientRun Play(const std::string& script, const Options& options = {}) { return Start(script, options), Finish(); }

  /// What a script's `shot` took.
  Engine::Picture Shot(const std::string& name) const;

  bool InWindow = false;
  /// The device's language.
  std::string Locale = "en_US.UTF-8";
  /// Added to the client's environment.
  Process::Variables Variables;

 private:
  std::filesystem::path folder_;
  std::filesystem::path shots_;
  std::unique_ptr<Process> server_;
  std::unique_ptr<Process> client_;
};

}  // namespace Testing
