#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/serve/GameServer.h"

namespace Testing {

/// One way for a client to come by the newest version.
struct Journey {
  enum class By { Bundles, Increment, FullPackage };

  std::string Name;
  By Means = By::Bundles;
  /// The version that the client has been playing: 0 for a package that was never started.
  int From = 0;

  friend void PrintTo(const Journey& journey, std::ostream* out) { *out << journey.Name; }
};

/// All of them, or for a short run one on each road.
std::vector<Journey> Journeys();

/// What befalls a client, and at which line of its journal; see e2e/stand_ins/FailingDisk.cpp.
struct Fault {
  /// "kill", "fail" or "fill".
  std::string Effect;
  std::string From = "*";
  std::string Cue;
  int Skips = 0;

  std::string ToString() const;
};

/// A start of the real `rqclient` that has ended.
struct WitnessRun {
  int ExitCode = 0;
  /// The version whose code, number and cargo the game found; -1 when it was not entered, or found anything else.
  int Version = -1;
  bool WasEntered = false;
  int ErrorLines = 0;
  /// What it did to its storage, up to the line that was hit.
  std::vector<std::string> Journal;
  bool WasHit = false;
  /// All that it printed.
  std::string Output;
};

/// A game of three versions, in which every version has code and cargo of its own (witness/Witness.cpp). Version 0 is
/// installed and version 2 is on the server. Any thread may use it, each with a storage of its own.
class WitnessGame {
 public:
  using Path = std::filesystem::path;
  static constexpr int kNewest = 2;

  explicit WitnessGame(Journey journey);

  /// A new storage folder, as it is when the journey begins.
  Path NewStorage() const;

  /// Plays until the game quits, agreeing to whatever is asked. A client whose disk stays full is given a few seconds.
  WitnessRun Play(const Path& storage, const Fault& fault = {}) const;

  /// That a start ends on the newest version and leaves no litter; and where the road allows for it, that a start
  /// without a server ends on some whole version.
  testing::AssertionResult Recovers(const Path& storage) const;

 private:
  void Publish(int version, const std::string& gateway, const Path& out, std::vector<Path> previous) const;
  WitnessRun Run(const Path& package, const Path& storage, const Fault& fault) const;

  Journey journey_;
  Path folder_;
  std::string private_key_;
  RQTool::GameServer server_;
};

}  // namespace Testing
