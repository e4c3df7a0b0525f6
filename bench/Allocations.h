#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Bench {

/// How often this thread has called `operator new` so far.
uint64_t Allocations();

/// Runs `work` as the benchmark's loop, and reports what one round of it allocates as the counter "allocations".
void CountAllocations(benchmark::State& state, auto work) {
  const uint64_t before = Allocations();
  for (auto _ : state) work();
  const auto count = static_cast<double>(Allocations() - before);
  state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace Bench
