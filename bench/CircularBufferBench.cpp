#include <benchmark/benchmark.h>

#include "net/buffers/CircularBuffer.h"

namespace RQFrame {
namespace {

constexpr size_t kPacketSize = 1400;
constexpr size_t kBacklog = 64;

/// Packets pass through a buffer that always holds a backlog of them.
void CircularBufferStreaming(benchmark::State& state) {
  Bytes packet(kPacketSize);
  CircularBuffer buffer;
  buffer.Write(Bytes(kBacklog * kPacketSize));
  for (auto _ : state) {
    buffer.Write(packet);
    benchmark::DoNotOptimize(buffer.Read(packet));
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(packet));
}

/// The same two copies, through a fixed ring of whole packets.
void CircularBufferStreamingYardstick(benchmark::State& state) {
  Bytes packet(kPacketSize);
  std::vector<Bytes> ring(kBacklog + 1, packet);
  size_t slot = 0;
  for (auto _ : state) {
    std::ranges::copy(packet, ring[slot].begin());
    slot = slot == kBacklog ? 0 : slot + 1;
    benchmark::DoNotOptimize(std::copy(ring[slot].begin(), ring[slot].end(), packet.begin()));
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(packet));
}

BENCHMARK(CircularBufferStreaming);
BENCHMARK(CircularBufferStreamingYardstick)->Name("CircularBufferStreaming/yardstick");

}  // namespace
}  // namespace RQFrame
