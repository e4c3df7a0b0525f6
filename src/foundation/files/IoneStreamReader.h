#pragma once

#include <cstdint>

#include "base/io/StreamReader.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Reads Ione-scrambled text. Only `Read` unscrambles: `Peek` and the line readers see the stream as it is.
class IoneStreamReader : public StreamReader {
 public:
  using StreamReader::StreamReader;

  int Read() override;

  /// Call it before the first read; a file starts from `FileUtils::SEED_IONE`.
  virtual void SetSeed(int32_t seed) { Seed = seed; }

  int32_t Seed = 0;
};

}  // namespace RQFrame
