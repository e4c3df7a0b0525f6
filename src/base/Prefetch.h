#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Asks the processor to bring the cache lines of `bytes` bytes at `address` in, for a read soon after. It reads and
/// changes nothing, so the memory need not hold a live object: a pass over scattered objects uses it to fetch the ones
/// a few places ahead while it works on the present one. A null address asks for nothing.
inline void Prefetch(const void* address, size_t bytes) {
  constexpr uintptr_t kLine = 64;
  const auto start = reinterpret_cast<uintptr_t>(address);
  if (!start) return;
  for (uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

/// The bytes from `offset` past `base`: part of an object, by its address alone.
inline void Prefetch(const void* base, size_t offset, size_t bytes) {
  if (base) Prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(base) + offset), bytes);
}

/// The whole object, as far as its static type tells.
template <class T>
void Prefetch(const T* object) {
  Prefetch(object, sizeof(T));
}

}  // namespace Engine
