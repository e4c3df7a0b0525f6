#include "update/patch/PatchFormat.h"

namespace RQFrame {
namespace {

int64_t Integer(ByteView row, int32_t index) { return BinaryPatchUtility::ReadInt64(row, index * 8); }

template <class... Integers>
auto Row(Integers... integers) {
  std::array<uint8_t, 8 * sizeof...(Integers)> row;
  int32_t index = 0;
  (BinaryPatchUtility::WriteInt64(integers, row, 8 * index++), ...);
  return row;
}

}  // namespace

PatchHeader PatchHeader::Decode(const Encoded& bytes) {
  return {Integer(bytes, 0), Integer(bytes, 1), Integer(bytes, 2), Integer(bytes, 3)};
}

PatchHeader::Encoded PatchHeader::Encode() const { return Row(Signature, ControlLength, DiffLength, NewSize); }

PatchTriple PatchTriple::Decode(const Encoded& bytes) {
  return {Integer(bytes, 0), Integer(bytes, 1), Integer(bytes, 2)};
}

PatchTriple::Encoded PatchTriple::Encode() const { return Row(DiffCount, ExtraCount, OldSeek); }

}  // namespace RQFrame
