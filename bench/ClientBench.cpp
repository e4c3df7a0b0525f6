#include <benchmark/benchmark.h>

#include "base/io/Files.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "bench/Allocations.h"
#include "support/game/InstalledClient.h"
#include "support/game/SampleGame.h"

namespace RQFrame {
namespace {

using namespace Testing;

/// The client's line about the game's entry ends in this and a number.
constexpr char kEntry[] = "HotfixMain.Startup, in frame ";

/// The real client and the packed sample, on a server that records what it is asked.
class ServedSample {
 public:
  struct Figures {
    double Seconds;
    int Frames;
    int Bundles;
  };

  ServedSample() {
    server_.ServeFolder(game_.Output() / "server");
    game_.Pack(server_.Url());
  }

  void EmptyStorage() const { DeleteFolder(game_.Storage()); }

  /// Plays to the first screen, without pictures. Time and frames are those up to the entry; bundles count to the end.
  std::optional<Figures> Start() {
    using Clock = std::chrono::steady_clock;
    server_.ForgetRequests();
    const auto start = Clock::now();
    const bool has_entered = game_.Start(SampleGame::BootScript(), {"--shots", ""}).Prints(kEntry);
    const std::chrono::duration<double> time = Clock::now() - start;
    const ClientRun run = game_.Finish();
    if (!has_entered || !run.IsClean()) return std::nullopt;

    const std::string frame = Split(Split(run.Output, kEntry).back(), '\n').front();
    const auto is_bundle = [](const ReceivedRequest& request) { return request.Path.ends_with(".hone"); };
    return Figures{time.count(), TryParse<int>(frame).value(),
                   static_cast<int>(std::ranges::count_if(server_.Requests(), is_bundle))};
  }

 private:
  LoopbackServer server_;
  SampleGame game_;
};

/// From the start of the process to the game's entry. A cold start has an empty storage, and consent to ask for.
void Startup(benchmark::State& state, bool is_cold) {
  static ServedSample sample;
  if (!is_cold) sample.Start();
  for (auto _ : state) {
    if (is_cold) sample.EmptyStorage();
    const auto figures = sample.Start();
    if (!figures) return state.SkipWithError("the client did not start cleanly");
    state.SetIterationTime(figures->Seconds);
    state.counters["frames"] = figures->Frames;
    state.counters["bundles"] = figures->Bundles;
  }
}

/// The sample on its first screen, with nobody touching it and no window to draw into.
void IdleFrame(benchmark::State& state) {
  static const InstalledClient client;
  static const bool is_at_rest = [] {
    Time::UseSteppedClock();
    client.Launch();
    if (!client.Reaches("Home")) return false;
    RunSeconds(60);  // for the screen to come in, and for the start-up's leavings to be cleared away
    return true;
  }();
  if (!is_at_rest) return state.SkipWithError("the first screen did not appear");
  Bench::CountAllocations(state, [] { RunFrames(); });
}

BENCHMARK_CAPTURE(Startup, cold, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, warm, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace RQFrame
