// What an update does with a large package between the download and the patching.

#include <benchmark/benchmark.h>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "foundation/files/FileUtils.h"
#include "foundation/zip/ZipFile.h"
#include "foundation/zip/ZipWriter.h"
#include "support/Folders.h"
#include "support/game/PatchSamples.h"

namespace RQFrame {
namespace {

using namespace Testing;

// 128 bundles of 512 << 10 = 524,288 bytes make 67,108,864 bytes before packing.
constexpr int kBundleCount = 128;
constexpr int kBundleSize = 512 << 10;

/// 64 MiB of bundles that pack to about half.
const std::string& Package() {
  // Built by the first call and kept for the rest of the process. The callers fetch it before
  // their timed loops, so the packing is not measured.
  static const std::string path = [] {
    FileStream file(ScratchFolder() / "full_resource.zip", FileMode::Create);
    ZipWriter archive(file, 1);
    for (int index = 0; index < kBundleCount; ++index) {
      Bytes bundle = RandomBytes(kBundleSize, index);
      // Clearing the upper four bits leaves 16 possible values for a byte, four bits of
      // information in eight, which is why the random data still packs to about half.
      for (uint8_t& byte : bundle) byte &= 0x0F;
      archive.Add(Concat(index, ".hone"), bundle);
    }
    archive.Finish();
    return std::string(file.Path());
  }();
  return path;
}

void Check(benchmark::State& state, uint32_t (*crc_of)(const std::string& path)) {
  const std::string& package = Package();
  for (auto _ : state) benchmark::DoNotOptimize(crc_of(package));
  // The rate is in bytes of the packed file, whereas Unpack counts the bytes that come out.
  state.SetBytesProcessed(state.iterations() * FileLength(package));
}

void PackageCrc(benchmark::State& state) { Check(state, FileUtils::getCRC); }

void PackageCrcYardstick(benchmark::State& state) {
  Check(state, [](const std::string& path) {
    uint32_t crc = 0;
    // Each block continues from the checksum so far, so the result covers the whole file although
    // only one block is handled at a time.
    FileStream(path).ReadBlocks([&](ByteView block) { crc = Crc32(block, crc); });
    return crc;
  });
}

void Unpack(benchmark::State& state, void (*unpack)(const std::string& package, const std::filesystem::path& folder)) {
  const std::string& package = Package();
  const auto folder = ScratchFolder() / "unpacked";
  for (auto _ : state) {
    CreateFolder(folder);
    unpack(package, folder);
    // The folder is removed outside the timing, so that each iteration writes new files and pays
    // neither for replacing old ones nor for deleting them.
    state.PauseTiming();
    DeleteFolder(folder);
    state.ResumeTiming();
  }
  // The iteration count comes first, so the whole product is worked out in its wider type.
  state.SetBytesProcessed(state.iterations() * kBundleCount * kBundleSize);
}

void PackageUnpack(benchmark::State& state) {
  Unpack(state, [](const auto& package, const auto& folder) { FileUtils::ExtractZipFile(package, folder); });
}

/// Straight into the files and without a sync, so the ratio is the price of surviving a power cut.
void PackageUnpackYardstick(benchmark::State& state) {
  Unpack(state, [](const std::string& package, const std::filesystem::path& folder) {
    const ZipFile archive(package);
    for (const ZipEntry& entry : archive.Entries()) {
      FileStream file(folder / entry.Name, FileMode::Create);
      archive.Read(entry, [&](ByteView block) { file.Write(block); });
    }
  });
}

// Measured by the wall clock, because time spent waiting for the disk would not show up as
// processor time.
BENCHMARK(PackageCrc)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PackageCrcYardstick)->Name("PackageCrc/yardstick")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PackageUnpack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PackageUnpackYardstick)->Name("PackageUnpack/yardstick")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace RQFrame
