#pragma once

#include <cstdint>
#include <span>

#include "base/Errors.h"

namespace Engine {

/// `count` elements from `offset`. Throws `OutOfRangeError` unless all of them lie inside.
template <class T>
std::span<T> Slice(std::span<T> elements, int64_t offset, int64_t count) {
  if (offset < 0 || count < 0 || count > static_cast<int64_t>(elements.size()) - offset) {
    throw OutOfRangeError("Offset and count must refer to a range inside the array.");
  }
  return elements.subspan(offset, count);
}

}  // namespace Engine
