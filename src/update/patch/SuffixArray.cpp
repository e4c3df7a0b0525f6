// The index over the old file that `BinaryPatchUtility::Create` looks matches up in.

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <numeric>

#include "update/patch/BinaryPatchUtility.h"

namespace RQFrame {
namespace {

/// In the order under construction, -k stands for k suffixes that have found their place.
constexpr int32_t kOneSorted = -1;
constexpr int32_t kSmallestPartitionedGroup = 16;

/// Refines groups of suffixes that agree in their first `depth` bytes by the groups of what follows those bytes.
/// A group's number is the index of its last entry in the order.
class GroupSplitter {
 public:
  GroupSplitter(std::span<int32_t> order, std::span<int32_t> groups, int32_t depth)
      : order_(order), groups_(groups), depth_(depth) {}

  // Keys are group numbers, which change as the split goes on; they stay consistent only when the parts are numbered
  // from front to back. The parts that wait are kept on the heap, since their count depends on the data.
  void Split(int32_t begin, int32_t end) {
    std::vector<Remainder> waiting;
    while (true) {
      while (end - begin >= kSmallestPartitionedGroup) {
        waiting.push_back(Partition(begin, end));
        end = waiting.back().EqualBegin;
      }
      SelectionSort(begin, end);
      if (waiting.empty()) return;

      const Remainder next = waiting.back();
      waiting.pop_back();
      FormGroup(next.EqualBegin, next.LargerBegin);
      begin = next.LargerBegin;
      end = next.End;
    }
  }

 private:
  /// What lies behind the smaller keys of a partitioned range.
  struct Remainder {
    int32_t EqualBegin;
    int32_t LargerBegin;
    int32_t End;
  };

  int32_t KeyAt(int32_t index) const { return groups_[order_[index] + depth_]; }

  void FormGroup(int32_t begin, int32_t end) {
    for (int32_t index = begin; index < end; ++index) groups_[order_[index]] = end - 1;
    if (end - begin == 1) order_[begin] = kOneSorted;
  }

  Remainder Partition(int32_t begin, int32_t end) {
    const int32_t pivot = KeyAt(begin + (end - begin) / 2);
    Remainder parts{begin, end, end};
    for (int32_t index = begin; index < parts.LargerBegin;) {
      const int32_t key = KeyAt(index);
      if (key < pivot) {
        BinaryPatchUtility::Swap(order_[index++], order_[parts.EqualBegin++]);
      } else if (key > pivot) {
        BinaryPatchUtility::Swap(order_[index], order_[--parts.LargerBegin]);
      } else {
        ++index;
      }
    }
    return parts;
  }

  void SelectionSort(int32_t begin, int32_t end) {
    while (begin < end) {
      int32_t smallest = KeyAt(begin);
      int32_t gathered_end = begin + 1;
      for (int32_t index = begin + 1; index < end; ++index) {
        const int32_t key = KeyAt(index);
        if (key < smallest) {
          smallest = key;
          gathered_end = begin;
        }
        if (key == smallest) BinaryPatchUtility::Swap(order_[gathered_end++], order_[index]);
      }
      FormGroup(begin, gathered_end);
      begin = gathered_end;
    }
  }

  std::span<int32_t> order_;
  std::span<int32_t> groups_;
  int32_t depth_;
};

/// The empty suffix takes place 0 and the others follow it, grouped by their first byte.
void GroupByFirstByte(ByteView data, std::span<int32_t> order, std::span<int32_t> groups) {
  std::array<int32_t, 256> counts{};
  for (const uint8_t byte : data) ++counts[byte];

  std::array<int32_t, 256> last{};
  std::exclusive_scan(counts.begin(), counts.end(), last.begin(), 0);
  for (size_t index = 0; index < data.size(); ++index) order[++last[data[index]]] = static_cast<int32_t>(index);
  for (size_t index = 0; index < data.size(); ++index) groups[index] = last[data[index]];
  groups[data.size()] = 0;

  for (size_t byte = 0; byte < counts.size(); ++byte) {
    if (counts[byte] == 1) order[last[byte]] = kOneSorted;
  }
  order[0] = kOneSorted;
}

/// Splits every unsorted group once, and joins neighbouring sorted runs so that later passes skip them in one step.
void SplitGroups(std::span<int32_t> order, std::span<int32_t> groups, int32_t depth) {
  int32_t sorted = 0;
  int32_t index = 0;
  while (index < std::ssize(order)) {
    if (order[index] < 0) {
      sorted -= order[index];
      index -= order[index];
      continue;
    }
    if (sorted != 0) order[index - sorted] = -sorted;
    sorted = 0;
    const int32_t length = groups[order[index]] + 1 - index;
    BinaryPatchUtility::Split(order, groups, index, length, depth);
    index += length;
  }
  if (sorted != 0) order[index - sorted] = -sorted;
}

ByteView Tail(ByteView data, int32_t offset) {
  if (offset < 0 || offset > std::ssize(data)) throw OutOfRangeError("offset");
  return data.subspan(offset);
}

/// How many leading bytes agree. Nearly all comparisons end within a few bytes, but on repetitive data some run for
/// megabytes, and those go block by block.
size_t CommonPrefix(ByteView left, ByteView right) {
  constexpr size_t kWord = 8;
  constexpr size_t kBlock = 1024;
  const size_t limit = std::min(left.size(), right.size());
  size_t length = 0;
  const auto skip_equal = [&](size_t step) {
    while (limit - length >= step && std::memcmp(left.data() + length, right.data() + length, step) == 0) {
      length += step;
    }
  };
  if (limit >= kWord && std::memcmp(left.data(), right.data(), kWord) == 0) {
    skip_equal(kBlock);
    skip_equal(kWord);
  }
  while (length < limit && left[length] == right[length]) ++length;
  return length;
}

}  // namespace

std::vector<int32_t> BinaryPatchUtility::SuffixSort(ByteView oldData) {
  if (oldData.size() >= std::numeric_limits<int32_t>::max()) throw OutOfRangeError("oldData");
  const auto count = static_cast<int32_t>(oldData.size() + 1);
  std::vector<int32_t> order(count);
  std::vector<int32_t> groups(count);

  GroupByFirstByte(oldData, order, groups);
  for (int64_t depth = 1; order[0] != -count; depth *= 2) {
    SplitGroups(order, groups, static_cast<int32_t>(std::min<int64_t>(depth, count)));
  }
  for (int32_t suffix = 0; suffix < count; ++suffix) order[groups[suffix]] = suffix;
  return order;
}

void BinaryPatchUtility::Split(std::span<int32_t> order, std::span<int32_t> groups, int32_t start, int32_t length,
                               int32_t depth) {
  if (start < 0 || length < 0 || length > std::ssize(order) - start) throw OutOfRangeError("length");
  GroupSplitter(order, groups, depth).Split(start, start + length);
}

int32_t BinaryPatchUtility::Search(std::span<const int32_t> order, ByteView oldData, ByteView newData,
                                   int32_t newOffset, int32_t start, int32_t end, int32_t& position) {
  if (start < 0 || start > end || end >= std::ssize(order)) throw OutOfRangeError("end");
  while (end - start >= 2) {
    const int32_t middle = start + (end - start) / 2;
    (CompareBytes(oldData, order[middle], newData, newOffset) < 0 ? start : end) = middle;
  }
  const int32_t at_start = MatchLength(oldData, order[start], newData, newOffset);
  const int32_t at_end = MatchLength(oldData, order[end], newData, newOffset);
  position = order[at_start > at_end ? start : end];
  return std::max(at_start, at_end);
}

int32_t BinaryPatchUtility::MatchLength(ByteView oldData, int32_t oldOffset, ByteView newData, int32_t newOffset) {
  return static_cast<int32_t>(CommonPrefix(Tail(oldData, oldOffset), Tail(newData, newOffset)));
}

int32_t BinaryPatchUtility::CompareBytes(ByteView left, int32_t leftOffset, ByteView right, int32_t rightOffset) {
  left = Tail(left, leftOffset);
  right = Tail(right, rightOffset);
  const size_t equal = CommonPrefix(left, right);
  return equal == left.size() || equal == right.size() ? 0 : left[equal] - right[equal];
}

}  // namespace RQFrame
