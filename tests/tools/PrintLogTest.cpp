/*
 * Prints a folder with one damaged log and one whole one, to show that the damage costs just the
 * cut record and that the error comes after the remaining files.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "foundation/log/LogRecord.h"
#include "support/Folders.h"
#include "tools/PrintLog.h"

namespace RQTool {
namespace {

using namespace RQFrame;

TEST(PrintLog, PrintsAFolderOldestFirstAndReportsACutFileAtTheEnd) {
  const std::string folder = Testing::ScratchFolder() / "logs";
  CreateFolder(folder);
  FileStream cut(folder + "/1.mone", FileMode::Create);
  LogRecord{"[10:00:00]", "骰子"}.WriteTo(cut);
  LogRecord{"[10:00:01]", "lost"}.WriteTo(cut);
  // One byte less leaves the first record whole and ends the file inside the second, so `lost`
  // must not be printed.
  cut.SetLength(cut.Length() - 1);
  FileStream whole(folder + "/2.mone", FileMode::Create);
  LogRecord{"[11:00:00]", "later"}.WriteTo(whole);

  std::ostringstream out;
  EXPECT_THROW(PrintLog(folder, out), FormatError);
  EXPECT_EQ(out.str(), "== " + folder + "/1.mone\n[10:00:00]骰子\n== " + folder + "/2.mone\n[11:00:00]later\n");
  EXPECT_THROW(PrintLog(folder + "/missing.mone", out), FileNotFoundError);
}

}  // namespace
}  // namespace RQTool
