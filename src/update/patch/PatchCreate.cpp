// `BinaryPatchUtility::Create`. The new file is cut into stretches that each line up with some place of the old file.
// Stretches need not match exactly: their differences are mostly zeros, which compress to almost nothing.

#include <algorithm>
#include <limits>

#include "update/patch/BinaryPatchUtility.h"
#include "update/patch/Bzip2.h"
#include "update/patch/PatchFormat.h"

namespace RQFrame {
namespace {

/// A match must beat the current alignment by more than this many bytes to be worth a triple.
constexpr int64_t kSwitchingCost = 8;

/// A place in the new file and the place in the old file that it lines up with.
struct Alignment {
  int64_t New = 0;
  int64_t Old = 0;
};

class Differ {
 public:
  Differ(ByteView oldData, ByteView newData)
      : old_(oldData), new_(newData), order_(BinaryPatchUtility::SuffixSort(oldData)) {
    diff_.reserve(new_.size());
    extra_.reserve(new_.size());
  }

  /// Writes the triples, and gathers the two other blocks.
  void Run(Bzip2Writer& control) {
    while (match_.New < std::ssize(new_)) {
      if (FindNextMatch()) control.Write(EndStretch().Encode());
    }
  }

  const Bytes& Diff() const { return diff_; }
  const Bytes& Extra() const { return extra_; }

 private:
  /// Whether the byte `distance` away from `at` is the same in both files.
  bool Agrees(Alignment at, int64_t distance) const { return old_[at.Old + distance] == new_[at.New + distance]; }

  bool StretchCovers(int64_t new_position) const {
    const int64_t distance = new_position - stretch_.New;
    return stretch_.Old + distance < std::ssize(old_) && Agrees(stretch_, distance);
  }

  /// Moves behind the last match and on to the next that matters. False when the current stretch explains that one too.
  bool FindNextMatch() {
    match_.New += match_length_;
    int64_t covered = 0;  // how many bytes of the match the current stretch gets right as well
    for (int64_t counted = match_.New; match_.New < std::ssize(new_); ++match_.New) {
      Search();
      for (; counted < match_.New + match_length_; ++counted) covered += StretchCovers(counted);
      if (match_length_ == covered && match_length_ != 0) return false;
      if (match_length_ > covered + kSwitchingCost) return true;
      covered -= StretchCovers(match_.New);
    }
    return true;
  }

  void Search() {
    int32_t position = 0;
    match_length_ = BinaryPatchUtility::Search(order_, old_, new_, static_cast<int32_t>(match_.New), 0,
                                               static_cast<int32_t>(old_.size()), position);
    match_.Old = position;
  }

  /// The first length up to `limit` at which the sum of `gain(0)`, `gain(1)`... is highest; 0 if it is never positive.
  static int64_t BestLength(int64_t limit, std::invocable<int64_t> auto gain) {
    int64_t best_length = 0;
    int64_t best_sum = 0;
    int64_t sum = 0;
    for (int64_t index = 0; index < limit; ++index) {
      sum += gain(index);
      if (sum > best_sum) {
        best_sum = sum;
        best_length = index + 1;
      }
    }
    return best_length;
  }

  /// Shares out the bytes before the match: the current stretch grows forwards and the match backwards, each while
  /// more bytes agree than differ. What neither takes is extra.
  PatchTriple EndStretch() {
    const int64_t gap = match_.New - stretch_.New;
    int64_t forward = BestLength(std::min(gap, std::ssize(old_) - stretch_.Old),
                                 [&](int64_t index) { return Agrees(stretch_, index) ? 1 : -1; });
    int64_t backward = BestLength(match_.New < std::ssize(new_) ? std::min(gap, match_.Old) : 0,
                                  [&](int64_t index) { return Agrees(match_, -1 - index) ? 1 : -1; });

    if (const int64_t overlap = forward + backward - gap; overlap > 0) {
      const int64_t kept = BestLength(overlap, [&](int64_t index) {
        return Agrees(stretch_, forward - overlap + index) - Agrees(match_, index - backward);
      });
      forward += kept - overlap;
      backward -= kept;
    }

    const Alignment next{match_.New - backward, match_.Old - backward};
    const PatchTriple triple{forward, gap - forward - backward, next.Old - (stretch_.Old + forward)};
    Gather(triple);
    stretch_ = next;
    return triple;
  }

  void Gather(const PatchTriple& triple) {
    const ByteView changed = new_.subspan(stretch_.New, triple.DiffCount);
    const ByteView added = new_.subspan(stretch_.New + triple.DiffCount, triple.ExtraCount);
    diff_.resize(diff_.size() + changed.size());
    std::ranges::transform(changed, old_.subspan(stretch_.Old), diff_.end() - triple.DiffCount, std::minus());
    extra_.insert(extra_.end(), added.begin(), added.end());
  }

  ByteView old_;
  ByteView new_;
  std::vector<int32_t> order_;
  Alignment stretch_;
  Alignment match_;
  int64_t match_length_ = 0;
  Bytes diff_;
  Bytes extra_;
};

/// Gives the block's compressed length.
int64_t WriteBlock(Stream& output, std::invocable<Bzip2Writer&> auto write) {
  const int64_t start = output.Position();
  Bzip2Writer block(output);
  write(block);
  block.Finish();
  return output.Position() - start;
}

}  // namespace

void BinaryPatchUtility::Create(ByteView oldData, ByteView newData, Stream& output) {
  if (!output.CanSeek()) throw ArgumentError("Output stream must be seekable. (output)");
  if (!output.CanWrite()) throw ArgumentError("Output stream must be writable. (output)");
  if (newData.size() > std::numeric_limits<int32_t>::max()) throw OutOfRangeError("newData");

  const int64_t start = output.Position();
  PatchHeader header{.NewSize = std::ssize(newData)};
  output.Write(header.Encode());

  Differ differ(oldData, newData);
  header.ControlLength = WriteBlock(output, [&](Bzip2Writer& block) { differ.Run(block); });
  header.DiffLength = WriteBlock(output, [&](Bzip2Writer& block) { block.Write(differ.Diff()); });
  WriteBlock(output, [&](Bzip2Writer& block) { block.Write(differ.Extra()); });

  const int64_t end = output.Position();
  output.SetPosition(start);
  output.Write(header.Encode());
  output.SetPosition(end);
}

}  // namespace RQFrame
