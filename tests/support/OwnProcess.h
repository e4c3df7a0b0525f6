#pragma once

#include <functional>

namespace Testing {

/// Runs `work` as one start of the application: in a copy of this process, which shares nothing with the next but the
/// scratch folder. A failed expectation, a crash or a leak there fails the test. Call it before any thread has started.
void InOwnProcess(const std::function<void()>& work);

}  // namespace Testing
