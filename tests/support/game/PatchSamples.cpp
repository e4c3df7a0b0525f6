/*
 * Generates input for patch tests: random bytes, edited copies of them, a zip ending, and the
 * patch between two byte sequences. The generators draw from a Mersenne Twister with a given seed,
 * so a failing case can be repeated from its seed.
 */
#include "support/game/PatchSamples.h"

#include <algorithm>
#include <random>

#include "base/io/MemoryStream.h"
#include "update/patch/BinaryPatchUtility.h"

namespace Testing {

using namespace Engine;

Bytes RandomBytes(size_t size, uint32_t seed, int alphabet) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  // `alphabet` must be above 0. A small one makes repeats likely: 4 gives only the bytes 0 to 3.
  std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(random() % alphabet); });
  return bytes;
}

Bytes Edited(ByteView original, int count, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes edited;
  const auto append = [&](ByteView bytes) { edited.insert(edited.end(), bytes.begin(), bytes.end()); };
  const auto at_most = [](ByteView bytes, size_t size) { return bytes.first(std::min(size, bytes.size())); };

  ByteView rest = original;
  for (int left = count; left > 0; --left) {
    // Spreads the edits over the data. With 1000 bytes and 4 edits left, it keeps 0 to 400, on
    // average 200, a fifth of the rest.
    const ByteView kept = at_most(rest, random() % (2 * rest.size() / (left + 1) + 1));
    append(kept);
    rest = rest.subspan(kept.size());

    const size_t size = 1 + random() % 64;
    enum { Change, Insert, Remove, Repeat };
    const auto kind = random() % 4;
    // A change is an insertion and a removal of the same size; near the end, the removal takes
    // only what is left.
    if (kind == Change || kind == Insert) append(RandomBytes(size, random()));
    if (kind == Change || kind == Remove) rest = rest.subspan(at_most(rest, size).size());
    // The added 1 allows an offset at the very end, and avoids a division by zero for an empty
    // original.
    if (kind == Repeat) append(at_most(original.subspan(random() % (original.size() + 1)), size));
  }
  append(rest);
  return edited;
}

Bytes WithZipEnd(Bytes content, std::string_view comment) {
  content.insert(content.end(), {0x50, 0x4B, 0x05, 0x06});
  // Zeros for the fields in between: 4 bytes of signature, these 16 and 2 of comment length make
  // the 22 of a zip end record.
  content.resize(content.size() + 16);
  content.insert(content.end(), {static_cast<uint8_t>(comment.size()), static_cast<uint8_t>(comment.size() >> 8)});
  content.insert(content.end(), comment.begin(), comment.end());
  return content;
}

Bytes PatchBetween(ByteView oldData, ByteView newData) {
  MemoryStream patch;
  RQFrame::BinaryPatchUtility::Create(oldData, newData, patch);
  return patch.TakeContents();
}

}  // namespace Testing
