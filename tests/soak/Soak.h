#pragma once

#include <cstdint>
#include <functional>

// The tests of this folder have a short form, which runs with all the others, and a long one for `./check --soak`.

namespace Testing {

/// Whether RQ_SOAK is set.
bool IsLongSoak();

/// The number in RQ_SOAK, so that another one gives other moments.
uint32_t SoakSeed();

/// Runs `trial` for each number below `count`, several at a time.
void RunTrials(size_t count, const std::function<void(size_t)>& trial);

}  // namespace Testing
