#include "base/crypto/Encodings.h"
#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "download/fragments/FlagmentManager.h"
#include "download/fragments/ResumeFiles.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;

void WriteRecord(const std::string& path, const std::vector<int32_t>& fields) {
  ReplaceFile(path, ByteView(reinterpret_cast<const uint8_t*>(fields.data()), fields.size() * sizeof(int32_t)));
}

TEST(FlagmentManager, SplitsAnyFileBelowTwoGibibytes) {
  const FlagmentManager largest(INT32_MAX, 8 << 20);
  ASSERT_EQ(largest.getFlagmentCount(), 256);
  EXPECT_EQ(largest.getFlagmentAt(255)->mEndRange, INT32_MAX - 1);
  EXPECT_EQ(largest.getTotalSize(), INT32_MAX);
  EXPECT_EQ(largest.getFlagmentAt(256), nullptr);
  EXPECT_EQ(FlagmentManager(-1, 0).fetchNextFlagment(), nullptr);
}

TEST(FlagmentManager, HandsOutTheLowestFragmentThatIsNeitherHeldNorComplete) {
  FlagmentManager table(10, 3);
  const auto first = table.fetchNextFlagment();
  const auto second = table.fetchNextFlagment();
  EXPECT_EQ(table.getDownloadingFlagmentCount(), 2);
  first->addDownloadCount(3);
  second->addDownloadCount(2);
  table.releaseFlagment(first);
  table.releaseFlagment(second);
  EXPECT_EQ(table.fetchNextFlagment(), second);
  EXPECT_EQ(second->NextOffset(), 5);
  table.Close();
  EXPECT_EQ(table.fetchNextFlagment(), nullptr);
}

TEST(FlagmentManager, MeasuresTheSpeedAtMostOnceASecond) {
  FlagmentManager table(1 << 20, 1 << 20);
  table.getFlagmentAt(0)->addDownloadCount(5000);
  EXPECT_EQ(table.getNetworkSpeed(), 0);
  table.getFlagmentAt(0)->addDownloadCount(101 * 1024 + 1000);
  Time::Spend(0.5);
  EXPECT_EQ(table.getNetworkSpeed(), 0);
  Time::Spend(1.5);
  EXPECT_EQ(table.getNetworkSpeed(), 50);
  Time::Spend(0.5);
  EXPECT_EQ(table.getNetworkSpeed(), 50);
}

TEST(FlagmentManager, WritesItsRecordOverALongerOneAndReadsItBack) {
  const TestSystem system;
  const LogCapture log;
  const std::string path = ScratchFolder() / "record";
  ASSERT_TRUE(FlagmentManager(50, 10).SerializeToFile(path, 1));
  FlagmentManager table(5, 3);
  table.getFlagmentAt(1)->addDownloadCount(1);
  ASSERT_TRUE(table.SerializeToFile(path, -2));
  const Bytes record = ReadFile(path);
  EXPECT_EQ(record.size(), 112u);
  EXPECT_EQ(ToLowerHex(ByteView(record).first(52)),
            "02000000feffffff02000000"
            "0000000003000000000000000200000000000000"
            "0100000002000000030000000400000001000000");

  FlagmentManager read(7, 7);
  EXPECT_FALSE(read.DeserializeFromFile(path, 1));
  EXPECT_TRUE(log.Contains("[ERROR]DeserializeFromFile saved_guid:-2 guid:1"));
  EXPECT_EQ(read.getTotalSize(), 7);
  EXPECT_TRUE(read.DeserializeFromFile(path, -2));
  EXPECT_EQ(read.getFlagmentAt(1)->NextOffset(), 4);
  EXPECT_FALSE(table.SerializeToFile(path + "/below a file", 1));
}

TEST(ResumeFiles, ResumeOnlyFromARecordThatDescribesTheTemporaryFile) {
  const TestSystem system;
  const ResumeFiles files = ResumeFiles::For("a", ScratchFolder() / "file");
  const auto hash = static_cast<int32_t>(((5381u * 33) ^ 'a') + 5381u * 1566083941u);
  ReplaceFile(files.TempPath, "12345");

  const std::vector<int32_t> unsound[] = {
      {2, hash, 0},
      {2, hash, -1},
      {2, hash, INT32_MAX, 0, 5, 0, 4, 0},          // entries are missing
      {2, hash, 1, 1, 5, 0, 4, 0},                  // the index
      {2, hash, 1, 0, 5, 1, 5, 0},                  // the start
      {2, hash, 1, 0, 5, 0, 9, 0},                  // the end
      {2, hash, 1, 0, 5, 0, 4, 6},                  // more than complete
      {2, hash, 1, 0, 5, 0, 4, -1},                 // less than nothing
      {2, hash, 2, 0, 3, 0, 2, 0, 1, 2, 2, 3, 0},   // an overlap
      {2, hash, 2, 0, 9, 0, 8, 0, 1, -4, 9, 4, 0},  // a negative size
      {2, hash, 1, 0, 6, 0, 5, 0},                  // longer than the temporary file
  };
  for (const auto& fields : unsound) {
    WriteRecord(files.RecordPath, fields);
    EXPECT_EQ(files.Resume(std::nullopt), nullptr) << testing::PrintToString(fields);
  }
  WriteRecord(files.RecordPath, {99, hash, 2, 0, 1, 0, 0, 1, 1, 4, 1, 4, 2});
  EXPECT_EQ(files.Resume(6), nullptr);
  ASSERT_NE(files.Resume(5), nullptr);
  EXPECT_EQ(files.Resume(std::nullopt)->getDownloadedCount(), 3);

  EXPECT_EQ(files.StartFresh(3, 2)->getDownloadedCount(), 0);
  EXPECT_EQ(FileLength(files.TempPath), 3);
  EXPECT_FALSE(FileExists(files.RecordPath));
}

}  // namespace
}  // namespace RQFrame
