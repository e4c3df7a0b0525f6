/*
 * Checks the retry dialog that a failed download ends with, as Start sets no error callback. A
 * test starts a download against a loopback server, waits for the single dialog, removes the
 * cause, then confirms or starts again, and expects exactly one end with the dialog closed.
 */
#include <sys/resource.h>

#include <csignal>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "download/HttpDownloadService.h"
#include "download/fragments/DownloadErrorText.h"
#include "foundation/threads/WorkerThreads.h"
#include "support/Folders.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/JavaSpy.h"
#include "support/systems/TestUI.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr int32_t kMiB = 1 << 20;
constexpr int32_t kSize = 5 * kMiB;

class RetryDialogTest : public testing::Test {
 protected:
  RetryDialogTest() { server.Serve("/file", {.Body = content}); }

  void Start() {
    New<HttpDownloadService>()->startDownloadService(
        server.Url("/file"), destination, kSize, 4, {}, {}, [this](auto...) { ++ends; }, {}, 0.1f,
        Crc32(AsBytes(content)));
  }

  /// The text of the one dialog that the attempt ends with.
  std::string AwaitDialog() {
    EXPECT_TRUE(RunUntil([&] { return ui.SystemStack().getPopCount() > 0; }));
    // Waiting for all workers gives late failures the chance to raise a second dialog before the
    // count is checked.
    WorkerThreads::JoinAll();
    ui.Settle();
    EXPECT_EQ(ui.SystemStack().getPopCount(), 1);
    return TextOfPart(*ui.SystemStack().GetTopPopLayout(), "content");
  }

  void Confirm() { Tap(Part(*ui.SystemStack().GetTopPopLayout(), "confirm")); }

  void ExpectOneEnd() {
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    WorkerThreads::JoinAll();
    ui.Settle();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ui.SystemStack().getPopCount(), 0);
    // Compares outside the macro, so a failure does not print 5 MiB twice.
    EXPECT_TRUE(ReadFileText(destination) == content);
  }

  TestUI ui;
  LoopbackServer server;
  const std::string content = Noise(kSize);
  const std::string destination = ScratchFolder() / "not/yet/there/file";
  int ends = 0;
};

TEST_F(RetryDialogTest, AFullDiskGivesOneDialogForFourWorkersAndConfirmingResumes) {
  // The first request is never answered to its end, so its worker hangs while the others fail.
  server.ServeInTurn("/file", {{.Body = content, .StallAfter = 10}, {.Body = content}});
  // Has its full size before the limit drops, since a file could not grow past the limit
  // afterwards.
  WriteFiles(ScratchFolder(), {{"not/yet/there/file.ctmp", std::string(kSize, '\0')}});
  // The default action would end the process; with the signal ignored, the write fails with an
  // error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops, to 524288 bytes; with the hard limit kept, it can be raised again.
  const rlimit half_a_fragment{kMiB / 2, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &half_a_fragment);

  Start();
  EXPECT_EQ(AwaitDialog(), DownloadErrorText::kStorageFull);
  EXPECT_THAT(ui.SystemStack().GetTopPopLayout()->Name,
              testing::StartsWith("NotifyRetryDialog@HttpDownloadService ID_HASH:"));

  setrlimit(RLIMIT_FSIZE, &limit);
  Confirm();
  ExpectOneEnd();
}

TEST_F(RetryDialogTest, TheFreeSpaceIsAskedAtEveryStartBeforeAnythingIsWritten) {
  JavaSpy java;
  const std::string query = "NativeTool.getAvailableSize";
  java.Answer(query, int64_t{51'200});
  Start();
  EXPECT_EQ(AwaitDialog(), DownloadErrorText::kStorageFull);

  java.Answer(query, int64_t{2 * kMiB});
  Confirm();
  EXPECT_EQ(AwaitDialog(), "Storage space is seriously insufficient. Please clean it up 4M and try again ");
  // The space check comes first, so no partial file exists yet.
  EXPECT_FALSE(FileExists(destination + ".ctmp"));

  java.Restore(query);
  Confirm();
  ExpectOneEnd();
}

TEST_F(RetryDialogTest, DownloadsOfOneUrlShareTheDialogAndSuccessClosesIt) {
  server.Serve("/file", Reply::LoginPage());
  // In the second round the first dialog is still open, and the count in AwaitDialog must stay at
  // 1.
  for (int round = 0; round < 2; ++round) {
    Start();
    EXPECT_EQ(AwaitDialog(), DownloadErrorText::kLoginPage);
  }
  server.Serve("/file", {.Body = content});
  Start();
  ExpectOneEnd();
}

}  // namespace
}  // namespace RQFrame
