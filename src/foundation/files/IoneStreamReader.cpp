#include "foundation/files/IoneStreamReader.h"

#include <algorithm>

#include "foundation/files/RQUtil.h"

namespace RQFrame {

int IoneStreamReader::Read() {
  const ByteView scrambled = Upcoming();
  uint8_t buffer[kLookahead];
  const std::span<uint8_t> plain(buffer, std::ranges::copy(scrambled, buffer).out);

  // How many bytes the character has shows only once they are plain, so the seed follows afterwards.
  int32_t seed_ahead = Seed;
  const Taken taken = Take(RQUtil::DecryptIone(plain, seed_ahead));
  RQUtil::DecryptIone(plain.first(taken.ByteCount), Seed);
  return taken.Character;
}

}  // namespace RQFrame
