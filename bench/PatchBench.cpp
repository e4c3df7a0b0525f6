/*
 * Measures applying, pooling and creating binary patches. One large sample is built on disk at its
 * first use and then shared by the apply and pool benchmarks, each of which has a yardstick that
 * does comparable work in a plainer way. Their outputs are deleted before every iteration, outside
 * the timing. Suffix sorting and patch creation run in memory instead, on 1 MiB of data that is
 * either random or highly repetitive.
 */
#include <benchmark/benchmark.h>

#include "base/crypto/Crc32.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/text/NumberText.h"
#include "bench/MemoryGrowth.h"
#include "foundation/files/FileUtils.h"
#include "support/Folders.h"
#include "support/game/PatchSamples.h"
#include "support/systems/TestSystem.h"
#include "update/patch/BinaryPatchUtility.h"
#include "update/patch/Bzip2.h"
#include "update/patch/PatchDelegate.h"
#include "update/patch/PatchFormat.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr int64_t kMebibyte = 1 << 20;

/// A 32 MiB file with scattered edits and its patch, on disk.
struct LargeSample {
  std::filesystem::path Old = ScratchFolder() / "large";
  std::filesystem::path Patch = ScratchFolder() / "large_b";
  PatchHeader Header;
  std::string OldCrc;
  std::string NewCrc;
  /// The decompressed sizes of the control, diff and extra blocks.
  int64_t BlockSizes[3] = {};

  LargeSample() {
    const Bytes old_data = RandomBytes(32 * kMebibyte, 1);
    FileStream(Old, FileMode::Create).Write(old_data);
    const Bytes new_data = Edited(old_data, 4000, 2);
    FileStream(Patch, FileMode::Create).Write(PatchBetween(old_data, new_data));
    OldCrc = FileUtils::getCRCString(Old);
    // The new file is not written here, so its checksum is taken from the bytes in memory and
    // turned into text, as PatchAction expects.
    NewCrc = NumberText(Crc32(new_data), "X8");

    PatchHeader::Encoded header;
    FileStream(Patch).ReadExactly(header);
    Header = PatchHeader::Decode(header);
    // The number of triples is not read from anywhere, so the loop stops once the diff and extra
    // bytes add up to the new file. A triple with 1,000 diff bytes and 24 extra bytes accounts for
    // 1,024 of them. The header must be decoded before this, because Block takes its offsets from
    // it.
    for (Bzip2Reader control = Block(0); BlockSizes[1] + BlockSizes[2] < Header.NewSize;) {
      PatchTriple::Encoded triple;
      control.ReadExactly(triple);
      BlockSizes[0] += std::ssize(triple);
      BlockSizes[1] += PatchTriple::Decode(triple).DiffCount;
      BlockSizes[2] += PatchTriple::Decode(triple).ExtraCount;
    }
  }

  Bzip2Reader Block(int index) const {
    // The blocks lie one after the other behind the header, and the lengths are those of the
    // compressed data. With a control length of 100 and a diff length of 300, they start at 0, 100
    // and 400.
    const int64_t offsets[] = {0, Header.ControlLength, Header.ControlLength + Header.DiffLength};
    // Each reader gets a stream of its own, so several blocks can be read without moving each
    // other's position.
    auto stream = std::make_shared<FileStream>(Patch);
    stream->SetPosition(BinaryPatchUtility::c_headerSize + offsets[index]);
    return {stream, stream->Length()};
  }
};

const LargeSample& Large() {
  // The first call builds the sample, so the benchmarks make it before their loops.
  static const LargeSample sample;
  return sample;
}

/// Not timed. A file that is written over is sent to the disk at once, and the disk is not what is measured.
void Discard(benchmark::State& state, const PatchDelegate::Texts& outputs) {
  state.PauseTiming();
  for (const std::string& path : outputs) DeleteFile(path);
  state.ResumeTiming();
}

void PatchApply(benchmark::State& state) {
  const LargeSample& sample = Large();
  // Made after the sample, so that the memory used in building it does not count, and destroyed
  // after the loop, which is when the counter is set.
  const Bench::MemoryGrowth growth(state);
  for (auto _ : state) {
    Discard(state, {ScratchFolder() / "large_n"});
    FileStream input(sample.Old);
    FileStream output(ScratchFolder() / "large_n", FileMode::Create);
    // The patch is passed as a function that opens it anew at each call, so that no two readers
    // have to share one position.
    BinaryPatchUtility::Apply(input, [&] { return std::make_shared<FileStream>(sample.Patch); }, output, false);
  }
  state.SetBytesProcessed(state.iterations() * sample.Header.NewSize);
}

/// Decompresses the three blocks, and writes as many bytes as the new file has.
void PatchApplyYardstick(benchmark::State& state) {
  const LargeSample& sample = Large();
  Bytes buffer(kMebibyte);
  for (auto _ : state) {
    Discard(state, {ScratchFolder() / "large_n"});
    FileStream output(ScratchFolder() / "large_n", FileMode::Create);
    for (int index = 0; index < 3; ++index) {
      Bzip2Reader block = sample.Block(index);
      // A block of 2.5 MiB is read as 1, 1 and 0.5 MiB. The last step takes `left` below zero,
      // which ends the loop just as zero would.
      for (int64_t left = sample.BlockSizes[index]; left > 0; left -= kMebibyte) {
        const auto chunk = std::span(buffer).first(std::min(left, kMebibyte));
        block.ReadExactly(chunk);
        // The control block only steers the patching. The diff and extra blocks together are as
        // long as the new file, so these two alone are written.
        if (index > 0) output.Write(chunk);
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * sample.Header.NewSize);
}

BENCHMARK(PatchApply)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PatchApplyYardstick)->Name("PatchApply/yardstick")->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kPoolFiles = 20;

PatchDelegate::Texts PoolOutputs() {
  PatchDelegate::Texts paths;
  // Gives "0_n" to "19_n", a separate output for each job.
  for (int index = 0; index < kPoolFiles; ++index) paths.push_back(ScratchFolder() / (std::to_string(index) + "_n"));
  return paths;
}

/// Five workers patch and check 20 large files.
void PatchPool(benchmark::State& state) {
  const LargeSample& sample = Large();
  // Google Benchmark may call this function several times while it settles the number of
  // iterations, so a system is set up only when there is none yet.
  if (!SystemManager::Instance()) TestSystem();
  // All 20 jobs read the same old file and the same patch; only their outputs differ.
  const auto for_each_file = [](const std::string& text) { return PatchDelegate::Texts(kPoolFiles, text); };
  for (auto _ : state) {
    Discard(state, PoolOutputs());
    // Shared with the callback, which can then still write its result safely if this function has
    // returned early. Being empty means "not finished", which no result code could express.
    const auto code = std::make_shared<std::optional<int32_t>>();
    PatchDelegate::delegate_PatchFiles(
        for_each_file(sample.Old), PoolOutputs(), for_each_file(sample.Patch), for_each_file(sample.OldCrc),
        for_each_file(sample.NewCrc), [code](int32_t result) { *code = result; }, nullptr, false);
    // The wait is checked first, because reading the code while it is still empty would be
    // undefined.
    if (!RunUntil([&] { return code->has_value(); }) || *code != PatchDelegate::kSuccess) {
      return state.SkipWithError("the patch failed");
    }
  }
}

/// One thread does the same.
void PatchPoolYardstick(benchmark::State& state) {
  const LargeSample& sample = Large();
  for (auto _ : state) {
    Discard(state, PoolOutputs());
    for (const std::string& output : PoolOutputs()) {
      PatchDelegate::PatchAction(sample.Old, sample.Patch, output, sample.OldCrc, sample.NewCrc, nullptr, false);
    }
  }
}

BENCHMARK(PatchPool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PatchPoolYardstick)->Name("PatchPool/yardstick")->Unit(benchmark::kMillisecond)->UseRealTime();

/// 1 MiB made of one random stretch of `period` bytes, repeated with a few edits.
Bytes Repeating(int64_t period) {
  // A period of 4 is appended 262,144 times to reach 1 MiB, and a period of 1 MiB just once. One
  // that does not divide 1 MiB evenly makes the data slightly longer. The period must be above
  // zero, or the data would never fill up.
  const Bytes stretch = RandomBytes(period, 1);
  Bytes data;
  while (std::ssize(data) < kMebibyte) data.insert(data.end(), stretch.begin(), stretch.end());
  return Edited(data, 100, 2);
}

void PatchSuffixSort(benchmark::State& state, int64_t period) {
  const Bytes data = Repeating(period);
  for (auto _ : state) benchmark::DoNotOptimize(BinaryPatchUtility::SuffixSort(data));
  state.SetBytesProcessed(state.iterations() * std::ssize(data));
}

void PatchCreate(benchmark::State& state, int64_t period) {
  const Bytes old_data = Repeating(period);
  const Bytes new_data = Edited(old_data, 100, 3);
  for (auto _ : state) benchmark::DoNotOptimize(PatchBetween(old_data, new_data));
  state.SetBytesProcessed(state.iterations() * std::ssize(new_data));
}

// The two periods are opposite cases for a suffix sort: random suffixes differ within a few bytes,
// while those of a repeated 4-byte stretch stay equal over long distances.
BENCHMARK_CAPTURE(PatchSuffixSort, random, kMebibyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PatchSuffixSort, repetitive, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PatchCreate, random, kMebibyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PatchCreate, repetitive, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace RQFrame
