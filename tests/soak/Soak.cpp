/*
 * Turns RQ_SOAK into the length and seed of a run, and shares numbered trials out among threads.
 */
#include "soak/Soak.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/text/NumberText.h"

namespace Testing {

bool IsLongSoak() { return std::getenv("RQ_SOAK") != nullptr; }

uint32_t SoakSeed() { return IsLongSoak() ? Engine::Parse<uint32_t>(std::getenv("RQ_SOAK")) : 1; }

void RunTrials(size_t count, const std::function<void(size_t)>& trial) {
  // A client spends most of its time waiting for its next frame.
  const unsigned at_a_time = IsLongSoak() ? 3 * std::thread::hardware_concurrency() : 3;
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> runners;
  while (runners.size() < at_a_time) {
    runners.emplace_back([&] {
      // Each index goes to one runner. The threads are joined as `runners` is destroyed, before
      // `next`, so no trial outlives the call.
      for (size_t index = next++; index < count; index = next++) {
        EXPECT_NO_THROW(trial(index));
      }
    });
  }
}

}  // namespace Testing
