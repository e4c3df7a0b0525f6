#include <gtest/gtest.h>

#include <random>

#include "soak/Soak.h"
#include "soak/WitnessGame.h"

namespace Testing {
namespace {

/// The disk fills for good in the middle of each file's first write. And each of those writes fails alone, as does a
/// choice of the other calls that need room: that is where a failure which nobody heeds would pass for a success.
std::vector<Fault> FaultsFor(const std::vector<std::string>& journal) {
  std::mt19937 random(SoakSeed());
  std::vector<Fault> faults;
  const auto add = [&](const char* effect, const std::string& verb, size_t at_most) {
    std::vector<Fault> all;
    for (const std::string& line : journal) {
      if (line.starts_with(verb + " ")) all.push_back({effect, "*", verb + " *", static_cast<int>(all.size())});
    }
    std::ranges::sample(all, std::back_inserter(faults), at_most, random);
  };
  for (const char* effect : {"fill", "fail"}) add(effect, "write", IsLongSoak() ? journal.size() : 1);
  if (IsLongSoak()) {
    for (const char* verb : {"mkdir", "open", "more", "sync", "rename"}) add("fail", verb, 6);
  }
  return faults;
}

class FullDisk : public testing::TestWithParam<Journey> {};

TEST_P(FullDisk, IsAnErrorOrARetryAndTheNextStartIsSound) {
  const WitnessGame game(GetParam());
  const WitnessRun sound = game.Play(game.NewStorage());
  ASSERT_EQ(sound.Version, WitnessGame::kNewest) << sound.Output;

  const std::vector<Fault> faults = FaultsFor(sound.Journal);
  std::atomic<int> missed = 0, newest = 0, older = 0, not_entered = 0;
  RunTrials(faults.size(), [&](size_t index) {
    const auto storage = game.NewStorage();
    const WitnessRun run = game.Play(storage, faults[index]);
    SCOPED_TRACE(faults[index].ToString() + ": " + run.Journal.back() + "\n" + run.Output);
    ++(!run.WasHit ? missed : run.Version == WitnessGame::kNewest ? newest : run.WasEntered ? older : not_entered);

    // Only a client that cannot make its storage folder gives up.
    EXPECT_TRUE(run.ExitCode == 0 || run.Output.starts_with("rqclient: Could not create")) << run.ExitCode;
    EXPECT_EQ(run.WasEntered, run.Version >= 0) << "the game runs on a mixture";
    const bool has_complained =
        run.ExitCode != 0 || run.ErrorLines > 0 || run.Output.find("Pop-up Dialog_Confirm") != std::string::npos;
    EXPECT_TRUE(run.Version == WitnessGame::kNewest || has_complained || faults[index].Effect == "fill");
    EXPECT_TRUE(game.Recovers(storage));
  });
  EXPECT_LT(missed * 10, std::ssize(faults));
  std::printf(
      "Figures: %zu faults: %d went on to the newest version, %d to an older one, %d stopped short, %d did not come\n",
      faults.size(), newest.load(), older.load(), not_entered.load(), missed.load());
}

INSTANTIATE_TEST_SUITE_P(, FullDisk, testing::ValuesIn(Journeys()), testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
