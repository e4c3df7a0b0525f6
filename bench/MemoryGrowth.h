#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

/// Reports the most that resident memory has grown during its life, as the counter "GrowthMiB".
class MemoryGrowth {
 public:
  explicit MemoryGrowth(benchmark::State& state);
  MemoryGrowth(const MemoryGrowth&) = delete;
  ~MemoryGrowth();

 private:
  benchmark::State& state_;
  double before_;
};

}  // namespace Bench
