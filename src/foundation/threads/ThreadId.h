#pragma once

#include <cstdint>

namespace RQFrame {

/// A small number for the calling thread: above 0, and never given to another thread.
int32_t CurrentThreadId();

/// A number for a thread that is about to start, which that thread then takes with `AdoptThreadId`.
int32_t ReserveThreadId();
void AdoptThreadId(int32_t id);

}  // namespace RQFrame
