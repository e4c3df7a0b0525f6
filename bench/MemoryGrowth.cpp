#include "bench/MemoryGrowth.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace Bench {
namespace {

double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

}  // namespace

MemoryGrowth::MemoryGrowth(benchmark::State& state) : state_(state) {
  malloc_trim(0);                               // or what the allocator has kept would be used again unseen
  std::ofstream("/proc/self/clear_refs") << 5;  // starts the peak anew
  before_ = PeakMebibytes();
}

MemoryGrowth::~MemoryGrowth() { state_.counters["GrowthMiB"] = PeakMebibytes() - before_; }

}  // namespace Bench
