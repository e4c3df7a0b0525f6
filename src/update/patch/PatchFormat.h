#pragma once

#include <array>
#include <cstdint>

#include "update/patch/BinaryPatchUtility.h"

// The two records of a patch file. Each is a row of the format's 8-byte integers.

namespace RQFrame {

[[noreturn]] inline void ThrowCorruptPatch() { throw FormatError("Corrupt patch."); }

struct PatchHeader {
  using Encoded = std::array<uint8_t, BinaryPatchUtility::c_headerSize>;

  int64_t Signature = BinaryPatchUtility::c_fileSignature;
  /// The compressed lengths of the first two blocks; the third runs to the end of the file.
  int64_t ControlLength = 0;
  int64_t DiffLength = 0;
  int64_t NewSize = 0;

  static PatchHeader Decode(const Encoded& bytes);
  Encoded Encode() const;
};

/// One instruction of the control block.
struct PatchTriple {
  using Encoded = std::array<uint8_t, 24>;

  /// Add this many bytes of the diff block to those of the old file, and write the sums;
  int64_t DiffCount = 0;
  /// then write this many bytes of the extra block;
  int64_t ExtraCount = 0;
  /// then move this far in the old file.
  int64_t OldSeek = 0;

  static PatchTriple Decode(const Encoded& bytes);
  Encoded Encode() const;
};

}  // namespace RQFrame
