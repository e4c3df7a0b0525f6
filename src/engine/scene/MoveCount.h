#pragma once

#include <cstdint>

namespace Engine {

/// Grows whenever any node's `PlacementVersion` is about to change, so that whoever watches many nodes can skip a frame
/// in which none has moved. Main thread only.
uint64_t MoveCount();

}  // namespace Engine
