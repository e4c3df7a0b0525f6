#include <fnmatch.h>
#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include "soak/Soak.h"
#include "soak/WitnessGame.h"

namespace Testing {
namespace {

using Journal = std::vector<std::string>;

/// A part of a client's journey, and the line of its journal that begins it.
struct Phase {
  std::string Name;
  std::string FirstLine;
};

std::vector<Phase> PhasesOf(const Journey& journey) {
  if (journey.Means == Journey::By::Bundles) return {{"cold start", "*"}, {"download", "rename */Roaming/bundle/*"}};
  std::vector<Phase> phases{{"cold start", "*"}, {"download", "open *.ctmp"}, {"unpack", "rename */Assets/updating"}};
  if (journey.Means == Journey::By::Increment) {
    phases.push_back({"patch", "read */Assets/blist"});
    phases.push_back({"move", "rename *_n *"});
  } else {
    phases.push_back({"move", "rename */AssetDatabase.manifest */Assets/AssetDatabase.manifest"});
  }
  return phases;
}

/// How many lines each phase has, as far as the journal goes.
std::vector<int> Lengths(const std::vector<Phase>& phases, const Journal& journal) {
  std::vector<int> lengths;
  for (const std::string& line : journal) {
    const size_t next = lengths.size();
    if (next < phases.size() && fnmatch(phases[next].FirstLine.c_str(), line.c_str(), 0) == 0) lengths.push_back(0);
    ++lengths.back();
  }
  return lengths;
}

class Kill : public testing::TestWithParam<Journey> {
 protected:
  /// A moment is a line of the journal, since nothing between two lines changes what the next start finds. Threads and
  /// sockets make each journal a little different, so a moment that falls outside its phase is drawn again.
  void KillDuring(size_t phase, int length, std::mt19937 random) const {
    for (int draws = 0; draws < 10; ++draws) {
      const Fault fault{"kill", phases_[phase].FirstLine, "*", std::uniform_int_distribution(0, length - 1)(random)};
      const auto storage = game_.NewStorage();
      const WitnessRun run = game_.Play(storage, fault);
      if (!run.WasHit || Lengths(phases_, run.Journal).size() != phase + 1) continue;

      EXPECT_EQ(run.ExitCode, 128 + SIGKILL);
      EXPECT_TRUE(game_.Recovers(storage)) << "\nafter a " << fault.ToString() << ": " << run.Journal.back();
      return;
    }
    ADD_FAILURE() << "No moment fell in the phase " << phases_[phase].Name;
  }

  const WitnessGame game_{GetParam()};
  const std::vector<Phase> phases_ = PhasesOf(GetParam());
};

TEST_P(Kill, TheNextStartRunsOnOneWholeVersion) {
  const WitnessRun sound = game_.Play(game_.NewStorage());
  ASSERT_EQ(sound.Version, WitnessGame::kNewest) << sound.Output;
  const std::vector<int> lengths = Lengths(phases_, sound.Journal);
  ASSERT_EQ(lengths.size(), phases_.size());

  const size_t kills = IsLongSoak() ? 40 : phases_.size();
  RunTrials(kills, [&](size_t kill) {
    std::seed_seq seed{SoakSeed(), static_cast<uint32_t>(kill)};
    const size_t phase = kill % phases_.size();
    KillDuring(phase, lengths[phase], std::mt19937(seed));
  });
  for (size_t phase = 0; phase < phases_.size(); ++phase) {
    std::printf("Figures: %s: %zu kills over %d moments\n", phases_[phase].Name.c_str(), kills / phases_.size(),
                lengths[phase]);
  }
}

INSTANTIATE_TEST_SUITE_P(, Kill, testing::ValuesIn(Journeys()), testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
