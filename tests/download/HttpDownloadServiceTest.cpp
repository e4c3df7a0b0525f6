/*
 * Drives HttpDownloadService against a loopback server and judges it by the bytes delivered, the
 * ranges requested and the callbacks received. Start passes callbacks that record into the
 * fixture, and the tests run frames until an end or an error arrives. Several tests first stall
 * four workers partway, then check that a later start fetches just the remainder. The last test
 * also runs itself in child processes that get killed.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "base/crypto/Crc32.h"
#include "base/io/Paths.h"
#include "base/text/Format.h"
#include "download/DownloadFixture.h"
#include "download/HttpDownloadService.h"
#include "download/fragments/DownloadErrorText.h"
#include "download/fragments/ResumeFiles.h"
#include "foundation/threads/WorkerThreads.h"
#include "foundation/time/Timer.h"
#include "net/http/HttpProxyConfig.h"
#include "support/Content.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int32_t kMiB = 1 << 20;
constexpr int32_t kSize = 5 * kMiB;  // Five fragments.
constexpr int32_t kOneRead = 128 << 10;

class HttpDownloadServiceTest : public DownloadFixture {
 protected:
  HttpDownloadServiceTest() {
    server.Serve(kPath, {.Body = content});
    service->errorCall = on_error;
  }

  // A size of -1 leaves the service to learn the size. A later Start in the same test adds to
  // starts but overwrites progress.
  void Start(int32_t size = kSize, int32_t threads = 4) {
    const auto on_start = [this](int32_t done, int32_t total, const std::string&) { starts.emplace_back(done, total); };
    const auto on_progress = [this](int32_t done, int32_t, int32_t) { progress = done; };
    const auto on_finish = [this](int32_t done, int32_t total, const std::string&) {
      EXPECT_TRUE(RQApplication::IsMainThread());
      EXPECT_EQ(std::pair(done, total), std::pair(kSize, kSize));
      on_end();
    };
    service->startDownloadService(url, destination, size, threads, on_start, on_progress, on_finish, {}, 0.1f, crc);
  }

  /// Starts, and returns when each of four workers has written one read and hangs.
  void StartAndStall() {
    // The stalling reply must stay until the four workers together have 4 * 131072 = 524288 bytes;
    // swapped earlier, a worker could get a whole reply and never hang.
    server.Serve(kPath, {.Body = content, .StallAfter = kOneRead});
    Start();
    ASSERT_TRUE(RunUntil([&] { return progress == 4 * kOneRead; }));
    server.Serve(kPath, {.Body = content});
    TakeRanges();
  }

  // Fragment n, counted from 0, starts at n * 1048576. The first four resume 131072 bytes in, as
  // 1048576 + 131072 = 1179648; the fifth had no worker yet and is asked for whole. Workers race,
  // hence no order.
  static auto AreWhatAStallLeft() {
    return UnorderedElementsAre("bytes=131072-1048575", "bytes=1179648-2097151", "bytes=2228224-3145727",
                                "bytes=3276800-4194303", "bytes=4194304-5242879");
  }

  const std::string content = Noise(kSize);
  // Is computed from content, so it has to be declared after it. Tests that set it to 0 still
  // expect a delivery.
  uint32_t crc = Crc32(AsBytes(content));
  std::shared_ptr<HttpDownloadService> service = New<HttpDownloadService>();
  std::vector<std::pair<int32_t, int32_t>> starts;
  int32_t progress = 0;
};

TEST(HttpDownloadService, ChoosesFragmentsAndThreadsByTheSize) {
  const std::pair<int32_t, int32_t> sizes[] = {{300'000, 300'000},     {600'000, kMiB / 2},
                                               {10 * kMiB, kMiB},      {40 * kMiB, 2 * kMiB},
                                               {100 * kMiB, 4 * kMiB}, {100 * kMiB + 1, 8 * kMiB}};
  for (const auto& [total, size] : sizes) EXPECT_EQ(HttpDownloadService::FlagmentSizeFor(total), size);
  // With no count asked for, a third is expected, rounded down but at least 1: 256 gives 85 and 2
  // gives 1. A wish is cut to 8 (12 of 30) or to the count itself (4 of 2).
  const std::array<int32_t, 3> threads[] = {{0, 2, 1}, {0, 5, 1}, {0, 256, 85}, {12, 30, 8}, {4, 2, 2}};
  for (const auto& [asked, count, given] : threads) EXPECT_EQ(HttpDownloadService::ThreadCountFor(asked, count), given);
}

TEST_F(HttpDownloadServiceTest, DownloadsAFileOfUnknownSizeThoughNobodyKeepsTheService) {
  Start(-1);
  // The exchanged pointer dies with this statement, so the running download has to keep its
  // service alive and let go of it afterwards.
  const std::weak_ptr<HttpDownloadService> watched = std::exchange(service, nullptr);
  AwaitOutcome();
  EXPECT_TRUE(IsDelivered(content));
  EXPECT_THAT(starts, ElementsAre(std::pair(0, kSize)));
  EXPECT_TRUE(RunUntil([&] { return watched.expired(); }));
  EXPECT_FALSE(system.Root()->GetComponent<Timer>());
}

TEST_F(HttpDownloadServiceTest, AnErrorStatusIsTriedThroughTheProxiesAndEachAttemptReportsOnce) {
  LoopbackServer proxy;
  HttpProxyConfig::ProxyServerList().Assign({proxy.Host(), server.Host()});
  HttpProxyConfig::ProxyPathList().Add(kPath);
  server.Serve(kPath, {.Status = 404});
  Start(kSize, 1);
  AwaitOutcome();
  EXPECT_EQ(proxy.Requests().size(), 2u);
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_TRUE(log.Contains("HttpDownloader url=" + url + " response=NotFound"));

  for (const Reply& reply : {Reply{.Status = 503}, Reply{.Status = 308},
                             Reply{.ContentType = "text/plain", .Ranges = RangeSupport::Ignored}}) {
    server.Serve(kPath, reply);
    service->restartDownloadService();
    AwaitOutcome();
  }
  EXPECT_THAT(errors, ElementsAre("Network request exception, please try again!", "Server error, please try again!",
                                  "Network exception, please try again!", DownloadErrorText::kLoginPage));
  EXPECT_TRUE(log.Contains("<Header 0>: Content-Type\t=\ttext/plain\r\n"));
}

TEST_F(HttpDownloadServiceTest, OnlyThreeFailuresInARowAreReported) {
  // Two cuts of 10 bytes leave 20, so the third request starts at byte 20. Its success resets the
  // count, and the later cut, third overall, goes unreported. One thread keeps requests and
  // replies in step.
  const Reply cut{.Body = content, .CutAfter = 10}, whole{.Body = content};
  server.ServeInTurn(kPath, {cut, cut, whole, cut, whole});
  Start(kSize, 1);
  AwaitOutcome();
  EXPECT_TRUE(IsDelivered(content));
  EXPECT_EQ(TakeRanges().at(2), "bytes=20-1048575");
}

TEST_F(HttpDownloadServiceTest, AWrongCrcDropsEverythingAndTheRetryMayStartInsideErrorCall) {
  server.Serve(kPath, {.Body = Noise(kSize, 2)});
  // The first retry still meets the wrong bytes; the second error switches the server to the right
  // ones, which makes two errors and one end. The folder must be empty before the error is
  // reported, or the restart could resume from wrong bytes.
  service->errorCall = [&](const std::string& error) {
    errors.push_back(error);
    EXPECT_THAT(ListFiles(FolderOf(destination)), IsEmpty());
    if (errors.size() == 2) server.Serve(kPath, {.Body = content});
    service->restartDownloadService();
  };
  Start();
  ASSERT_TRUE(RunUntil([&] { return ends == 1; }));
  EXPECT_EQ(errors, std::vector<std::string>(2, "Failed to verify CRC, please try again!"));
  EXPECT_TRUE(IsDelivered(content));
}

TEST_F(HttpDownloadServiceTest, PathsThatCannotBeWrittenAreErrorsAndNeverAnEnd) {
  WriteFiles(ScratchFolder(), {{"downloads", "a file in the folder's way"}});
  Start();
  AwaitOutcome();

  DeleteFile(FolderOf(destination));
  // Here the bytes can arrive and just putting the file in its place fails, which is why the third
  // attempt needs no request.
  WriteFiles(destination, {{"a folder in the file's way", ""}});
  service->restartDownloadService();
  AwaitOutcome();
  EXPECT_EQ(ends, 0u);

  DeleteFolder(destination);
  TakeRanges();
  service->restartDownloadService();
  AwaitOutcome();
  EXPECT_TRUE(IsDelivered(content));
  EXPECT_THAT(TakeRanges(), IsEmpty());
}

TEST_F(HttpDownloadServiceTest, ASecondStartTakesOverFromStalledWorkers) {
  StartAndStall();
  std::thread([&] { Start(-1); }).join();
  AwaitOutcome();
  EXPECT_TRUE(IsDelivered(content));
  EXPECT_THAT(TakeRanges(), AreWhatAStallLeft());
  // The second start reports 524288 bytes as done and passes on the -1 it was given as total.
  EXPECT_THAT(starts, ElementsAre(std::pair(0, kSize), std::pair(4 * kOneRead, -1)));
}

TEST_F(HttpDownloadServiceTest, ClosingWhileTheSizeIsAskedStartsNothing) {
  server.Serve(kPath, {.Body = content, .Held = true});
  Start(-1);
  // Closing must fall into the time when the size request is pending, so the test waits for it to
  // reach the server.
  ASSERT_TRUE(RunUntil([&] { return server.Waiting() == 1; }));
  service->Close();
  WorkerThreads::JoinAll();
  RunFrames(5);
  EXPECT_THAT(starts, IsEmpty());
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_EQ(service->RefCount, 0);
}

TEST_F(HttpDownloadServiceTest, DamagedResumeFilesMeanAFreshStart) {
  const std::function<void()> damages[] = {[&] { ReplaceFile(destination + ".ccfg", Noise(112)); },
                                           [&] { std::filesystem::resize_file(destination + ".ctmp", kMiB); },
                                           [&] { std::filesystem::resize_file(destination + ".ctmp", 2 * kSize); }};
  // With the checksum out of play, the damage has to be noticed from the resume files themselves.
  crc = 0;
  for (const auto& damage : damages) {
    // StartAndStall waits for an exact value, so the last round's progress must not linger.
    progress = 0;
    StartAndStall();
    service->Close();
    damage();
    Start(-1);
    AwaitOutcome();
    EXPECT_EQ(starts.back().first, 0);
    EXPECT_TRUE(IsDelivered(content));
  }
}

TEST_F(HttpDownloadServiceTest, AFileOfUnknownSizeThatChangesOnTheServerIsFetchedAnewByTheRetry) {
  crc = 0;
  // It grows after one fragment; it shrinks after five, so that the sixth lies behind its end.
  for (const auto& [earlier_size, fragments] : {std::pair(kSize - kMiB, 1), std::pair(2 * kSize, 5)}) {
    // One reply more than fragments, since the size question takes the first. In the second case
    // the sixth fragment starts at byte 5242880, exactly the end of the new file.
    std::vector<Reply> replies(1 + fragments, {.Body = Noise(earlier_size, 2)});
    replies.push_back({.Body = content});
    server.ServeInTurn(kPath, replies);
    Start(-1, 1);
    AwaitOutcome();
    ASSERT_FALSE(FileExists(destination));

    service->restartDownloadService();
    AwaitOutcome();
    EXPECT_TRUE(IsDelivered(content));
    DeleteFile(destination);
  }
}

/// Runs the test that is under way once more, in a process of its own that finds these in its environment.
pid_t StartChild(const std::string& role, const std::string& url, const std::string& destination) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = Concat("--gtest_filter=", test.test_suite_name(), ".", test.name());
  // The environment array holds just pointers into these strings, so they must live until the
  // spawn. The child inherits nothing else from the parent's environment.
  const std::string settings[] = {"RQ_CHILD_ROLE=" + role, "RQ_CHILD_URL=" + url, "RQ_CHILD_DESTINATION=" + destination,
                                  "TMPDIR=" + ScratchFolder().string()};
  const char* arguments[] = {"/proc/self/exe", filter.c_str(), nullptr};
  const char* environment[] = {settings[0].c_str(), settings[1].c_str(), settings[2].c_str(), settings[3].c_str(),
                               nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                  const_cast<char**>(environment))) {
    throw IOError("cannot start a child process");
  }
  return child;
}

bool WasKilled(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Has the kernel kill this process inside its first read of the file.
void DieOnReading(const std::string& path) {
  // The file must exist by now. Reading it makes the watch readable, O_ASYNC turns that into a
  // signal to the owner, and F_SETSIG makes it SIGKILL instead of SIGIO. The descriptor stays
  // open, for closing it would end the watch.
  const int watch = inotify_init();
  inotify_add_watch(watch, path.c_str(), IN_ACCESS);
  fcntl(watch, F_SETFL, O_ASYNC);
  fcntl(watch, F_SETOWN, getpid());
  fcntl(watch, F_SETSIG, SIGKILL);
}

TEST_F(HttpDownloadServiceTest, AKilledProcessLosesNothingThatItsRecordHolds) {
  // A child plays the role it was given, against the parent's server and files, and returns before
  // the parent's part.
  if (const char* role = std::getenv("RQ_CHILD_ROLE")) {
    url = std::getenv("RQ_CHILD_URL");
    destination = std::getenv("RQ_CHILD_DESTINATION");
    if (role == std::string("dies checking")) DieOnReading(destination + ".ctmp");
    Start();
    EXPECT_TRUE(RunUntil([&] { return ends == 1 || progress == 4 * kOneRead; }));
    if (role == std::string("dies fetching")) raise(SIGKILL);
    // The child that dies checking is expected to be killed by this point, when the partial file
    // is read back.
    EXPECT_TRUE(RunUntil([&] { return ends == 1; }));
    return;
  }

  server.Serve(kPath, {.Body = content, .StallAfter = kOneRead});
  ASSERT_TRUE(WasKilled(StartChild("dies fetching", url, destination)));
  TakeRanges();

  server.Serve(kPath, {.Body = content});
  ASSERT_TRUE(WasKilled(StartChild("dies checking", url, destination)));
  EXPECT_THAT(TakeRanges(), AreWhatAStallLeft());
  EXPECT_FALSE(FileExists(destination));

  Start();
  AwaitOutcome();
  // All bytes were recorded before the second kill, so only the check and the move are left.
  EXPECT_THAT(TakeRanges(), IsEmpty());
  EXPECT_TRUE(IsDelivered(content));
}

}  // namespace
}  // namespace RQFrame
