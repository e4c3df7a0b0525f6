/*
 * Measures the throughput of the checksum and the two byte transformations that are applied to
 * files. The checksum is set against a direct call of libdeflate, and the transformations against
 * a plain memcpy of the same size. All of them run through OverPackage, which owns the buffer and
 * reports bytes per second.
 */
#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <cstring>

#include "foundation/files/CRC.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {
namespace {

constexpr int kSize = 16 << 20;

/// Runs `work` over a package's worth of bytes, again and again.
void OverPackage(benchmark::State& state, auto work) {
  // Filled once and handed over by reference, so whatever a pass changes in it is what the next
  // pass starts from.
  Bytes data(kSize, 0x5A);
  for (auto _ : state) {
    benchmark::DoNotOptimize(work(data));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kSize);
}

void Crc(benchmark::State& state) {
  OverPackage(state, [](Bytes& data) { return CRC::CalculateDigest(data, 0, kSize); });
}

void DirectCrc(benchmark::State& state) {
  OverPackage(state, [](Bytes& data) { return libdeflate_crc32(0, data.data(), kSize); });
}

void Tone(benchmark::State& state) {
  OverPackage(state, [](Bytes& data) { return RQUtil::EncryptTone(data, 0, kSize); });
}

void Ione(benchmark::State& state) {
  int32_t seed = FileUtils::SEED_IONE;
  OverPackage(state, [&seed](Bytes& data) { return RQUtil::EncryptIone(data, 0, kSize, seed); });
}

void Copy(benchmark::State& state) {
  // Filling the target touches its memory before the timing starts.
  Bytes target(kSize, 1);
  OverPackage(state, [&target](Bytes& data) { return std::memcpy(target.data(), data.data(), kSize); });
}

BENCHMARK(Crc);
BENCHMARK(DirectCrc)->Name("Crc/yardstick");
BENCHMARK(Tone);
BENCHMARK(Copy)->Name("Tone/yardstick");
BENCHMARK(Ione);
BENCHMARK(Copy)->Name("Ione/yardstick");

}  // namespace
}  // namespace RQFrame
