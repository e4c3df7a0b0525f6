/*
 * Writes log files, exports them with ZipHelper and Diagnostic, and checks which files arrive, in
 * what order, and whether their records are whole. The clock is set beforehand, so the open log
 * file has a known name. EntryNames reads the order inside the archive, and LinesOf turns a log
 * file back into its messages. One case logs from several threads during a quit and unpacks the
 * result with the unzip command.
 */
#include <gmock/gmock.h>

#include <latch>

#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Text.h"
#include "foundation/files/FileUtils.h"
#include "foundation/log/Diagnostic.h"
#include "foundation/log/Log.h"
#include "foundation/log/LogRecord.h"
#include "foundation/log/ZipHelper.h"
#include "foundation/system/RQApplication.h"
#include "foundation/zip/ZipFile.h"
#include "support/Folders.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;

class LogExportTest : public testing::Test {
 protected:
  // Folder and file names follow local time: 18 December at 10:15:30 becomes 1218/101530.mone.
  LogExportTest() { WallClock::Set(DateTime(2024, 12, 18, 10, 15, 30).ToUniversalTime()); }

  static std::string At(std::string_view name) { return Diagnostic::LogFileName().append(name); }

  /// Oldest first.
  static void MakeFiles(std::initializer_list<const char*> names) {
    for (const char* name : names) FileUtils::WriteAllText(At(name), name);
  }

  std::vector<std::string> EntryNames() const {
    std::vector<std::string> names;
    for (const ZipEntry& entry : ZipFile(zip_).Entries()) names.push_back(entry.Name);
    return names;
  }

  // Keeps the part behind the "#: " mark. A record without the mark makes at(1) throw, so a torn
  // record fails the test.
  static std::vector<std::string> LinesOf(const std::string& path) {
    MemoryStream stream(ReadFile(path));
    std::vector<std::string> lines;
    while (const auto record = LogRecord::ReadFrom(stream)) lines.push_back(Split(record->Line, "#: ").at(1));
    return lines;
  }

  const std::string zip_ = Testing::ScratchFolder() / "logs.zip";
  const std::string unzipped_ = Testing::ScratchFolder() / "unzipped";
};

TEST_F(LogExportTest, ThreadsLogUntilTheQuitAndAnotherToolUnpacksUntornRecords) {
  constexpr int kThreads = 4;
  constexpr int kLinesBeforeQuit = 300;
  const Testing::TestSystem system;
  {
    // Declared before the threads so that it outlives them: the block's end first asks the threads
    // to stop and joins them.
    std::latch busy(kThreads);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([thread, &busy](std::stop_token stop) {
        for (int line = 0; !stop.stop_requested(); ++line) {
          Log::InfoToFile(Concat(thread, " 骰子 ", line));
          // The thread counts down once and goes on logging, so the quit below comes while all
          // four are still writing.
          if (line == kLinesBeforeQuit) busy.count_down();
        }
      });
    }
    busy.wait();
    RQApplication::Quit(0);
  }
  ZipHelper::ZipLogFolder(zip_, 3, 0);
  ASSERT_EQ(std::system(Concat("unzip -q '", zip_, "' -d '", unzipped_, "'").c_str()), 0);

  const std::vector<std::string> lines = LinesOf(unzipped_ + "/1218/101530.mone");
  // Nothing that the threads log after the shutdown may land behind this line.
  EXPECT_EQ(lines.back(), "[Diagnostic] shutdowned Dispose");
  std::array<int, kThreads> next_line{};
  for (const std::string& line : lines) {
    if (line.starts_with('[')) continue;
    const int thread = line[0] - '0';
    // Threads may interleave freely, but each one's numbers must run from 0 without a gap or a
    // repeat.
    ASSERT_EQ(line, Concat(thread, " 骰子 ", next_line.at(thread)++));
  }
  EXPECT_THAT(next_line, testing::Each(testing::Gt(kLinesBeforeQuit)));
}

TEST_F(LogExportTest, ZipLogFolderTakesTheChosenDaysNewestFirst) {
  // With no logs to pack, no archive is created.
  ZipHelper::ZipLogFolder(zip_, 3, 0);
  EXPECT_FALSE(FileExists(zip_));

  MakeFiles({"day1/a", "day2/a", "day2/a.meta", "day2/sub/b", "day2/sub/c", "day3/a"});
  ZipHelper::ZipLogFolder(zip_, 2, -1, "day2");
  // Two days counting back from day2 leave out day3. Within a day, sub-folders come before the
  // folder's own files, newest first, and the .meta file is left out.
  EXPECT_THAT(EntryNames(), ElementsAre("day2/sub/c", "day2/sub/b", "day2/a", "day1/a"));
  EXPECT_THAT(LinesOf(At("1218/101530.mone")),
              ElementsAre("[ZipHelper] ZipLogFolder CreateZip zipFileName:" + zip_ + " maxSize:-1"));

  ZipHelper::ZipLogFolder(zip_, 2, 1, "day2");
  EXPECT_THAT(EntryNames(), ElementsAre("day2/sub/c", "day2/sub/b")) << "the limit does not reach into sub-folders";
}

TEST_F(LogExportTest, TheStreamExportTakesTheNewestFilesWithTheOpenOne) {
  MakeFiles({"1216/a", "1217/b", "1217/c"});
  Log::Warning("still in the buffer");
  EXPECT_THAT(Diagnostic::SearchNewestLogFilePath(9, 0), ElementsAre());
  // Two folders are searched, 1218 with the open file and 1217 with b and c, which makes three
  // files.
  EXPECT_EQ(Diagnostic::SearchNewestLogFilePath(2, 9).size(), 3u);

  FileStream stream(zip_, FileMode::Create);
  Diagnostic::LogFilesToZipStream(3, 2, stream);
  // The export has closed the stream, so the caller cannot write on.
  EXPECT_THROW(stream.WriteByte(0), IOError);
  EXPECT_THAT(EntryNames(), ElementsAre("101530.mone", "c"));
  FileUtils::ExtractZipFile(zip_, unzipped_);
  // The test never flushes the warning, so the export itself has to bring the open file up to date
  // before packing it.
  EXPECT_THAT(LinesOf(unzipped_ + "/101530.mone"), ElementsAre("still in the buffer"));
}

TEST_F(LogExportTest, AtMostTheHundredNewestFoldersAreListed) {
  const Testing::EngineLogCapture console;
  EXPECT_THROW(Diagnostic::GetNewestLogFolders(), IOError);
  // All names have three digits, so their order as text is the same as by number, and the newest
  // hundred are 249 down to 150.
  for (int day = 100; day < 250; ++day) CreateFolder(At(TextOf(day)));
  const auto folders = Diagnostic::GetNewestLogFolders();
  ASSERT_EQ(folders.size(), 100u);
  EXPECT_EQ(FileNameOf(folders.front().FullName), "249");
  // The limit is reported once, not for each of the fifty folders left out.
  EXPECT_EQ(std::ranges::count(console.Messages(), "GetNewestLogFolders out of limit"), 1);
}

}  // namespace
}  // namespace RQFrame
