#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Asks the processor to bring the cache lines of `bytes` bytes at `address` in, for a read soon after. It reads and
/// changes nothing, so the memory need not hold a live object: a pass over scattered objects uses it to fetch the ones
/// a few places ahead while it works on the present one. A null address asks for nothing.
inline void Prefetch(const void* address, size_t bytes) {
  if (!address) return;
  constexpr size_t kLine = 64;
  const auto* start = static_cast<const char*>(address);
  for (const char* line = start - reinterpret_cast<uintptr_t>(start) % kLine; line < start + bytes; line += kLine) {
    __builtin_prefetch(line);
  }
}

/// The bytes from `offset` past `base`: part of an object, by its address alone.
inline void Prefetch(const void* base, size_t offset, size_t bytes) {
  if (base) Prefetch(static_cast<const char*>(base) + offset, bytes);
}

/// The whole object, as far as its static type tells.
template <class T>
void Prefetch(const T* object) {
  Prefetch(object, sizeof(T));
}

}  // namespace Engine
