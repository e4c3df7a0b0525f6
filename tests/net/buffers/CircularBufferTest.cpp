#include <random>

#include "base/io/MemoryStream.h"
#include "net/buffers/CircularBuffer.h"
#include "support/Frames.h"
#include "support/game/PatchSamples.h"

namespace RQFrame {
namespace {

using testing::ThrowsMessage;
constexpr int32_t kChunk = CircularBuffer::ChunkSize;

TEST(CircularBuffer, GivesBackWhatWasWrittenThroughArraysAndStreams) {
  const Bytes data = Testing::RandomBytes(1'000'000, 1);
  const int32_t sizes[] = {0, 1, 100, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk};
  std::mt19937 random(2);
  CircularBuffer buffer;
  MemoryStream taken;
  for (int32_t written = 0; taken.Length() < std::ssize(data);) {
    const int32_t size = sizes[random() % std::size(sizes)];
    const int32_t to_write = std::min<int32_t>(size, std::ssize(data) - written);
    if (const auto step = random() % 4; step == 0) {
      buffer.Write(data, std::exchange(written, written + to_write), to_write);
    } else if (step == 1) {
      MemoryStream source(Bytes(data.begin(), data.begin() + written + to_write));
      source.SetPosition(std::exchange(written, written + to_write));
      buffer.Write(source);
    } else if (step == 2) {
      Bytes target(size + 2);
      taken.Write(ByteView(target).subspan(2, buffer.Read(target, 2, size)));
    } else {
      buffer.Read(taken, std::min<int32_t>(size, buffer.Length()));
    }
    ASSERT_EQ(buffer.Length(), written - taken.Length());
  }
  EXPECT_TRUE(taken.Contents() == data);
  EXPECT_EQ(buffer.Position(), 0);
}

TEST(CircularBuffer, AChunkThatWasReadToItsEndComesBackEmpty) {
  CircularBuffer buffer;
  const auto* chunk = &buffer.First();
  Bytes bytes(kChunk, 7);
  buffer.Write(bytes);
  EXPECT_EQ(buffer.LastIndex, kChunk);
  EXPECT_EQ(&buffer.Last(), chunk);

  buffer.ReadExactly(bytes);
  EXPECT_EQ(&buffer.First(), chunk);
  EXPECT_EQ(buffer.Length(), 0);

  buffer.Write(Bytes(kChunk + 1));
  EXPECT_NE(&buffer.Last(), chunk);
  EXPECT_EQ(buffer.LastIndex, 1);
}

TEST(CircularBuffer, ReportsMisuse) {
  CircularBuffer buffer;
  Bytes bytes(4);
  MemoryStream stream;
  buffer.Write(bytes);
  EXPECT_THAT([&] { buffer.Read(bytes, 2, 3); },
              ThrowsMessage<Error>("bufferList length < coutn, buffer length: 4 2 3"));
  EXPECT_THAT([&] { buffer.Read(stream, 5); }, ThrowsMessage<Error>("bufferList length < count, 4 5"));
  EXPECT_THROW(buffer.Write(bytes, 2, 3), OutOfRangeError);
  EXPECT_THROW(buffer.Seek(0, SeekOrigin::Begin), NotSupportedError);
  EXPECT_THROW(buffer.SetLength(0), NotSupportedError);

  const Testing::EngineLogCapture log;
  buffer.FirstIndex = 6;
  EXPECT_EQ(buffer.Length(), -2);
  EXPECT_THAT(log.Messages(), testing::ElementsAre("CircularBuffer count < 0: 1, 4, 6"));
}

}  // namespace
}  // namespace RQFrame
