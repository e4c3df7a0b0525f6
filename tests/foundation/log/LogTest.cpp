/*
 * These tests pin down which log calls write, what a record holds, when a file is opened or a
 * folder removed, and how failures are contained. The fixture sets the wall clock to a fixed
 * instant, and folder and file names follow from that clock, so each expected path can be worked
 * out by hand. Tests move the clock forward themselves, then read back the captured lines, the
 * files on disk or the engine console.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/time/WallClock.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/log/Diagnostic.h"
#include "foundation/log/Log.h"
#include "foundation/log/LogData.h"
#include "foundation/log/LogRecord.h"
#include "foundation/log/TimeSample.h"
#include "foundation/system/RQApplication.h"
#include "foundation/threads/ThreadId.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class LogTest : public testing::Test {
 protected:
  // Local time 10:15:30 on 18 December gives the path 1218/101530.mone: month and day name the
  // folder, the time of day names the file.
  LogTest() { WallClock::Set(DateTime(2024, 12, 18, 10, 15, 30).ToUniversalTime()); }

  static std::string At(std::string_view name) { return RQFrameConfig::Instance()->LogFilePath().append(name); }

  Testing::LogCapture log_;
};

TEST_F(LogTest, OnlySomeLevelsAreWrittenAndTheSwitchSparesExceptions) {
  Log::Info("no");
  Log::Info("{0}", "no");
  Log::InfoColor("no", LogColor::Red, false);
  // The flag is a condition that should hold: true writes nothing, while false below writes the
  // message.
  Log::Error(true, "no");
  // A file is opened by the first line that is really written, so the calls above must not have
  // produced a path.
  EXPECT_FALSE(Diagnostic::CurrentFilePath());
  Log::InfoTag("tag");
  Log::Error(false, "error");
  Log::Enable = false;
  Log::InfoToFile("no");
  Log::Warning("no");
  Log::Error("no");
  EXPECT_FALSE(Log::Try([] { throw Error("broken"); }, "context"));
  EXPECT_THAT(log_.Lines(), ElementsAre("tag", "error", StartsWith("Error:broken context\nTrack:  at ")));
}

TEST_F(LogTest, ALineCarriesTheTimeTheFrameAndAWorkersId) {
  const Testing::TestSystem system;
  // The file name and the time stamp drop the half second (30 + 7.5 gives 37), while the bracketed
  // seconds keep it as 7.50.
  WallClock::Advance(TimeSpan::FromSeconds(7.5));
  RQApplication::frameCount = 225;
  Log::Warning("Ready {0}");
  int32_t id = 0;
  // The join finishes the worker's record before the file is closed and fixes the order of the two
  // records.
  std::jthread([&id] {
    id = CurrentThreadId();
    Log::Warning("Ready");
  }).join();
  Log::CloseLogFile();

  FileStream file(At("1218/101537.mone"));
  const auto record = LogRecord::ReadFrom(file).value();
  EXPECT_EQ(record.Time + record.Line, "[10:15:37](7.50)225#: Ready {0}");
  EXPECT_EQ(LogRecord::ReadFrom(file).value().Line, Concat("(7.50)Thread<", id, "> 225#: Ready"));
}

TEST_F(LogTest, ErrorsStopAtAThousand) {
  // Of 1001 errors 1000 arrive. The warning at the end still does, so the limit does not silence
  // that level.
  for (int line = 0; line < 1001; ++line) Log::Error("error");
  Log::Exception(Error("error"));
  Log::Warning("warning");
  EXPECT_EQ(log_.Count("error"), 1000);
  EXPECT_EQ(log_.Lines().back(), "warning");
}

TEST_F(LogTest, OnlyClosingStartsANewFile) {
  Log::Warning("first");
  Log::CloseLogFile();
  // The name has a resolution of one second, so reopening within that second continues
  // 1218/101530.mone and keeps "first".
  Log::Warning("same second");
  WallClock::Advance(TimeSpan::FromDays(1));
  Log::Warning("still open");
  Diagnostic::CloseAndResetLogFile();
  // Resetting computes a path from the current clock without creating the file. The next line
  // comes a second later and opens 101531 instead, which is why 1219/101530.mone is not in the
  // listing.
  EXPECT_EQ(Diagnostic::CurrentFilePath(), At("1219/101530.mone"));
  WallClock::Advance(TimeSpan::FromSeconds(1));
  Log::Warning("new");
  EXPECT_THAT(ListFiles(At(""), Depth::AllLevels), ElementsAre(At("1218/101530.mone"), At("1219/101531.mone")));
  EXPECT_THAT(log_.Lines(), ElementsAre("first", "same second", "still open", "new"));
}

TEST_F(LogTest, TheFirstLineKeepsTheThreeFoldersThatWereMadeLast) {
  // These two have the highest names but are the oldest, so a clean-up that sorted by name would
  // keep the wrong ones. The inner folders make sure that folders with content go too.
  for (const char* day : {"1230", "1231"}) CreateFolder(At(day) + "/inner");
  // The file system's clock is coarse: wait until it has moved.
  while (CreationTime(At("1231")) == (ReplaceFile(At("file"), ""), CreationTime(At("file")))) std::this_thread::yield();
  for (const char* day : {"0101", "0102", "0103"}) CreateFolder(At(day));
  Log::Warning("first");
  // Three earlier folders survive beside the new 1218, making four. The plain file is not touched.
  EXPECT_THAT(ListFolders(At("")), ElementsAre(At("0101"), At("0102"), At("0103"), At("1218")));
  EXPECT_TRUE(FileExists(At("file")));
}

TEST_F(LogTest, AFileThatCannotBeOpenedLosesOnlyItsLine) {
  const Testing::EngineLogCapture console;
  // A folder in the file's place makes opening fail. One second later the name is different, so
  // the next line gets through.
  CreateFolder(At("1218/101530.mone"));
  Log::Warning("lost");
  WallClock::Advance(TimeSpan::FromSeconds(1));
  Log::Warning("kept");
  EXPECT_THAT(log_.Lines(), ElementsAre("kept"));
  EXPECT_THAT(console.Messages(), ElementsAre(HasSubstr("Could not open")));
}

TEST_F(LogTest, AFullDiskLeavesNoTornRecord) {
  constexpr rlimit kRoom = {1 << 16, 1 << 16};
  // With the signal ignored, a write past the limit fails with an error instead of ending the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &kRoom);
  // The text is 131072 characters and the file may hold 65536 bytes. If the part that fitted
  // stayed behind, there would be no room for "after".
  Log::Warning(std::string(1 << 17, 'x'));
  Log::Warning("after");
  EXPECT_THAT(log_.Lines(), ElementsAre("after"));
}

TEST_F(LogTest, AFolderThatCannotBeMadeEndsLogging) {
  const Testing::EngineLogCapture console;
  CreateFolder(At(""));
  ReplaceFile(At("1218"), "in the way");
  Log::Warning("lost");
  // Clearing the obstacle does not bring logging back: the second line is lost as well, and only
  // one message reaches the console.
  DeleteFile(At("1218"));
  Log::Warning("lost too");
  EXPECT_THAT(ListFiles(At(""), Depth::AllLevels), ElementsAre());
  EXPECT_THAT(console.Messages(), ElementsAre(StartsWith("[error]WriteLog:")));
}

TEST_F(LogTest, MarkupCoversTheFirstLineOr2048Units) {
  // A "\r\n" ends the markup even when a lone "\n" comes earlier. Without one the first "\n" does,
  // but a break at the very start does not count and the whole text is covered.
  EXPECT_EQ(Diagnostic::FormatColorLog("a\nb\r\nc", LogColor::Blue), "<color=#1E90FF>a\nb</color>\r\nc");
  EXPECT_EQ(Diagnostic::FormatColorSizeLog("a\nb", LogColor::Blue, 9), "<color=#0000FF><size=9>a</size></color>\nb");
  EXPECT_EQ(Diagnostic::FormatSizeLog("\na\n", 9), "<size=9>\na\n</size>");
  std::string wide;
  // Each of these characters is one UTF-16 unit but three bytes in UTF-8, so the limit cannot be
  // counted in bytes. After 2047 of them "a" is unit 2048 and the last one inside; the die needs
  // two units and moves out whole.
  for (int unit = 0; unit < 2047; ++unit) wide += "骰";
  EXPECT_THAT(Diagnostic::FormatSizeLog(wide + "ab\n", 9), EndsWith("骰a</size>b\n"));
  EXPECT_THAT(Diagnostic::FormatSizeLog(wide + "🎲", 9), EndsWith("骰</size>🎲"));
  EXPECT_THROW(Diagnostic::FormatColorLog("a", LogColor::None), KeyNotFoundError);
}

TEST_F(LogTest, TimeSamplesMeasureFromTheirStart) {
  Time::Spend(4);
  TimeSample::Start("load");
  TimeSample::SimpleStart();
  for (int stop = 0; stop < 2; ++stop) {
    Time::Spend(0.5);
    // Stopping does not restart the sample: the second stop reports 1, not another 0.5. The 4
    // seconds spent before the start are not included.
    TimeSample::Stop("load");
  }
  TimeSample::Stop("other");
  EXPECT_EQ(TimeSample::SimpleStop(), 1);
  EXPECT_THAT(log_.Lines(), ElementsAre("<color=yellow>[load] consumed time: 0.5 </color>",
                                        "<color=yellow>[load] consumed time: 1 </color>",
                                        "<color=red>miss stop match: other</color>"));
}

TEST(LogData, ShieldsByPrefix) {
  EXPECT_FALSE(LogData::Instance()->CheckShield("/chat/send"));
  LogData::Instance()->shieldLogPostHttps = {"/chat"};
  EXPECT_TRUE(LogData::Instance()->CheckShield("/chat/send"));
  EXPECT_FALSE(LogData::Instance()->CheckShield("/api/chat"));
}

}  // namespace
}  // namespace RQFrame
