#pragma once

#include <cstdint>

#include "base/containers/Bytes.h"

// Made-up file contents for tests and benchmarks of patching. The same seed gives the same bytes.

namespace Testing {

/// Bytes below `alphabet`; a small one makes repetitive data.
Engine::Bytes RandomBytes(size_t size, uint32_t seed, int alphabet = 256);

/// `original` after `count` small changes, insertions, removals and repeats, scattered over its length.
Engine::Bytes Edited(Engine::ByteView original, int count, uint32_t seed);

/// `content` followed by the record that ends a ZIP archive.
Engine::Bytes WithZipEnd(Engine::Bytes content, std::string_view comment);

Engine::Bytes PatchBetween(Engine::ByteView oldData, Engine::ByteView newData);

}  // namespace Testing
