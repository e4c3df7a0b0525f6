/*
 * Builds a small game in several versions, plays the real client on it with a chosen disk fault,
 * and judges which version came out. The constructor publishes the installed package, brings a
 * first storage to the journey's starting version and then publishes the newest one. Tests copy
 * that storage with NewStorage, play on the copy, and pass it to Recovers, which plays again
 * without a fault. The verdict rests on text: the output has to contain the exact line that
 * TestimonyOf predicts for a version.
 */
#include "soak/WitnessGame.h"

#include <chrono>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "platform/modules/SignedImage.h"
#include "soak/Soak.h"
#include "soak/witness/Cargo.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/Process.h"
#include "support/network/LoopbackServer.h"
#include "tools/pack/Pack.h"

namespace Testing {

using namespace Engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr char kScript[] = R"(accept PrivateProcyDialog/btnConfirm
                              accept updateBtn
                              accept confirm  # a download's retry
                              wait TheEnd)";
/// Longer than the pause between a client's retries.
constexpr auto kTimeOnAFullDisk = 3s;

std::string VersionName(int version) { return Concat("1.0.", version); }

/// Cargo 0 never changes and cargo 1 only once. The last is new in the newest version, and too large for one fragment.
std::optional<std::string> CargoOf(int index, int version) {
  if (index == kCargoCount - 1) {
    return version == WitnessGame::kNewest ? std::optional(Noise(IsLongSoak() ? 3 << 20 : 1 << 16)) : std::nullopt;
  }
  std::string cargo = Noise(IsLongSoak() ? 200'000 : 2'000, index);
  // The inserted 100 bytes are seeded with the smaller of index and version. Over versions 0, 1
  // and 2, cargo 1 gets the seeds 0, 1 and 1, and a cargo of higher index gets 0, 1 and 2. The
  // noise around them stays the same, so two versions differ only in the middle.
  return cargo.insert(cargo.size() / 2, Noise(100, std::min(index, version)));
}

// The line for version 1 begins "Witness: code 1, resources 1.0.1:" and ends with " none" for the
// last cargo. Code of one version with a number or cargo of another matches no such line.
std::string TestimonyOf(int version) {
  std::string line = Concat("Witness: code ", version, ", resources ", VersionName(version), ":");
  for (int index = 0; index < kCargoCount; ++index) {
    const auto cargo = CargoOf(index, version);
    line += cargo ? Concat(" ", Crc32(AsBytes(*cargo))) : " none";
  }
  return line + "\n";
}

// The expected lines are built once, on the first call, and their position in the list is the
// version.
int VersionTestified(const std::string& output) {
  static const std::vector<std::string> testimonies{TestimonyOf(0), TestimonyOf(1), TestimonyOf(2)};
  const auto found = std::ranges::find_if(testimonies, [&](const auto& line) { return Contains(output, line); });
  return found == testimonies.end() ? -1 : static_cast<int>(found - testimonies.begin());
}

int ErrorLinesOf(const std::string& output) {
  // Takes what follows the last "error lines: ". Without that text the whole output is left, and
  // unless its first line is a number the result is 0.
  const std::string rest = Split(output, "error lines: ").back();
  return TryParse<int>(rest.substr(0, rest.find('\n'))).value_or(0);
}

/// As it will be an hour later, when the gateway's cached answer has expired.
void CopyAged(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive);
  for (const std::string& file : ListFiles(to, Depth::AllLevels)) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - 1h);
  }
}

bool IsLitter(const std::string& path) {
  const auto ends = {".partial", ".ctmp", ".ccfg", ".zip", "_b", "_n", "/blist", "/remove.txt", "/updating"};
  return std::ranges::any_of(ends, [&](const char* end) { return path.ends_with(end); });
}

/// A client without room may retry for ever, or wait for the player to make some.
void StopOnceStuck(Process& client, const fs::path& journal) {
  // The few seconds count from the hit and not from the start, as the client may need a while to
  // reach the fault. If neither a hit nor an end is seen in time, the client is left to its own
  // timeout.
  if (!Eventually(
          [&] { return client.HasEnded() || (FileExists(journal) && Contains(ReadFileText(journal), "HIT")); })) {
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + kTimeOnAFullDisk;
  (void)Eventually([&] { return client.HasEnded() || std::chrono::steady_clock::now() > deadline; });
  client.Signal();
}

}  // namespace

std::vector<Journey> Journeys() {
  using enum Journey::By;
  std::vector<Journey> journeys{{"BundlesAtTheFirstStart", Bundles, 0}, {"ASecondIncrement", Increment, 1}};
  if (IsLongSoak()) {
    journeys.push_back({"BundlesOfANewVersion", Bundles, 1});
    journeys.push_back({"AnIncrementAtTheFirstStart", Increment, 0});
    journeys.push_back({"AFullPackageOverAnIncrement", FullPackage, 1});
  }
  return journeys;
}

std::string Fault::ToString() const {
  return Concat(Effect, " at \"", Cue, "\" number ", Skips + 1, " from \"", From, "\"");
}

WitnessGame::WitnessGame(Journey journey)
    : journey_(std::move(journey)),
      folder_(ScratchFolder() / journey_.Name),
      private_key_(SignedImage::MakePrivateKey()),
      server_(folder_ / "served") {
  CreateFolder(folder_ / "first-storage");
  fs::copy(SourceFolder() / "content", folder_ / "content", fs::copy_options::recursive);
  ReplaceFile(folder_ / "script.input", kScript);

  const Path installed = folder_ / "installed";
  const Path served = folder_ / "served";
  Publish(0, server_.Url(), installed, {});
  // The same version 0, but with a gateway that refuses connections. Recovers uses it to start a
  // client without a server.
  if (journey_.Means != Journey::By::Bundles) Publish(0, "http://" + RefusingHost(), folder_ / "offline", {});
  if (journey_.From > 0) {
    // For ASecondIncrement, version 1 is served and played here, so first-storage holds it when
    // version 2 is published over it below. Play needs the script and the installed package, which
    // is why both are made earlier.
    Publish(journey_.From, server_.Url(), served, {installed});
    const WitnessRun run = Play(folder_ / "first-storage");
    if (run.Version != journey_.From) throw InvalidOperationError("The earlier version did not come:\n" + run.Output);
  }

  std::vector<Path> previous;
  if (journey_.Means == Journey::By::Increment) previous.push_back(installed);
  if (journey_.Means == Journey::By::Increment && journey_.From > 0) previous.push_back(served);
  Publish(kNewest, server_.Url(), served, previous);
}

// All versions are packed from one content folder, and a cargo that a version lacks is not removed
// from it. Versions therefore have to be published in rising order, or the last cargo of version 2
// would slip into an older one.
void WitnessGame::Publish(int version, const std::string& gateway, const Path& out, std::vector<Path> previous) const {
  for (int index = 0; index < kCargoCount; ++index) {
    if (const auto cargo = CargoOf(index, version)) {
      WriteFiles(folder_ / "content" / "bundles" / CargoBundle(index), {{Concat(kCargoAsset, ".bytes"), *cargo}});
    }
  }
  RQTool::Pack({.Content = folder_ / "content",
                .Out = out,
                .Version = VersionName(version),
                .Gateway = gateway,
                .Previous = std::move(previous),
                .Module = BuildFolder() / "lib" / Concat("witness_v", version, ".so"),
                .PrivateKey = private_key_});
}

fs::path WitnessGame::NewStorage() const {
  static std::atomic<int> count = 0;
  // The counter is atomic and shared by all games, so threads that ask at once get different
  // folders.
  const Path storage = folder_ / Concat("storage-", ++count);
  CopyAged(folder_ / "first-storage", storage);
  return storage;
}

WitnessRun WitnessGame::Play(const Path& storage, const Fault& fault) const {
  return Run(folder_ / "installed" / "package", storage, fault);
}

WitnessRun WitnessGame::Run(const Path& package, const Path& storage, const Fault& fault) const {
  // The journal lies beside the storage, so it is neither copied with it nor searched for litter.
  // It is deleted first because Recovers plays on a storage that has already had a run, whose HIT
  // must not count for this one.
  const Path journal = storage.string() + ".journal";
  DeleteFile(journal);
  std::vector<std::string> command{BuildFolder() / "bin" / "rqclient",
                                   "--package=" + package.string(),
                                   "--storage=" + storage.string(),
                                   "--input=" + (folder_ / "script.input").string(),
                                   "--headless",
                                   "--screen=334x188",
                                   "--timeout=50"};
  if (journey_.Means != Journey::By::Bundles) command.push_back("--full-update");
  Process client(command, {{"LD_PRELOAD", BuildFolder() / "lib" / "failing_disk.so"},
                           {"DISK_WATCHED", storage.string() + "/*"},
                           {"DISK_JOURNAL", journal},
                           {"DISK_FAULT", fault.Effect},
                           {"DISK_FROM", fault.From},
                           {"DISK_CUE", fault.Cue},
                           {"DISK_SKIPS", Concat(fault.Skips)}});
  if (fault.Effect == "fill") StopOnceStuck(client, journal);

  // Initialisers are evaluated in order, so the journal is read only after the client has ended.
  WitnessRun run{.ExitCode = client.Wait(), .Journal = SplitLines(ReadFileText(journal))};
  run.Output = client.Output() + client.ErrorOutput();
  run.Version = VersionTestified(run.Output);
  run.WasEntered = Contains(run.Output, "Witness: ");
  run.ErrorLines = ErrorLinesOf(run.Output);
  const auto hit = std::ranges::find(run.Journal, "HIT");
  run.WasHit = hit != run.Journal.end();
  // Drops HIT and whatever follows, which leaves the line that was hit as the last one. Without a
  // HIT both iterators are the end, and nothing is erased.
  run.Journal.erase(hit, run.Journal.end());
  return run;
}

testing::AssertionResult WitnessGame::Recovers(const Path& storage) const {
  if (journey_.Means != Journey::By::Bundles) {
    const Path copy = storage.string() + "-offline";
    // The offline start gets a copy because it may change the files, and the online start below
    // has to find the storage as the fault left it.
    CopyAged(storage, copy);
    const WitnessRun run = Run(folder_ / "offline" / "package", copy, {});
    if (run.ExitCode != 0 || run.Version < 0) return testing::AssertionFailure() << "Offline:\n" << run.Output;
    DeleteFolder(copy);
  }

  const WitnessRun run = Play(storage);
  const int due_errors = Contains(run.Output, ".ccfg\n");  // a torn resume record is named as it is dropped
  if (run.ExitCode != 0 || run.Version != kNewest || run.ErrorLines != due_errors) {
    return testing::AssertionFailure() << "Online:\n" << run.Output;
  }
  for (const std::string& file : ListFiles(storage, Depth::AllLevels)) {
    if (IsLitter(file)) return testing::AssertionFailure() << "Left behind: " << file;
  }
  // Reached only on success, so a storage that failed stays on the disk with its journal.
  DeleteFolder(storage);
  return testing::AssertionSuccess();
}

}  // namespace Testing
