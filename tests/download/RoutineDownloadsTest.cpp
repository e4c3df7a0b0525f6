/*
 * Checks the downloads of HttpRequestService, as one request or in fragments, mostly on a ten-byte
 * file. Each digit equals its offset, so a misplaced byte shows. The server records the requested
 * ranges, from which the tests read what was resumed and what was fetched again, while the fixture
 * counts ends and collects errors.
 */
#include "download/DownloadFixture.h"
#include "download/fragments/ResumeFiles.h"
#include "net/http/HttpRequestService.h"
#include "support/Content.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Service = HttpRequestService;

class RoutineDownloadsTest : public DownloadFixture {
 protected:
  RoutineDownloadsTest() { server.Serve(kPath, {.Body = content}); }

  void DownloadWhole(int retry_times = 0, bool is_in_place = false) {
    Service::HttpGetRequestFile(url, destination, on_end, retry_times, on_error, {}, 30, {}, {}, is_in_place);
    AwaitOutcome();
  }

  void StartInFragments(int32_t size, HttpProgressCallback on_progress = {}, Handle<Component> host = {},
                        HttpHeaderCallback before = {}) {
    // Four fragments over 10 bytes are 3, 3, 3 and 1 long: 0-2, 3-5, 6-8 and 9-9.
    Service::HttpGetRequestFileMultiRoutine(url, destination, size, on_end, on_progress, 0, on_error, host, 30, {},
                                            before, 0.5f, 4);
  }

  void DownloadInFragments(int32_t size) {
    StartInFragments(size);
    AwaitOutcome();
  }

  /// Serves the content, but answers a request for `range` with `reply`.
  void ServeExcept(std::string range, Reply reply) {
    // Matches the whole header, so a resumed request such as bytes=4-5 gets the normal answer.
    // Range and reply are captured by value, for the handler outlives this call.
    server.Serve(kPath, [=, whole = Reply{.Body = content}](const ReceivedRequest& request) {
      return request.Header("Range") == range ? reply : whole;
    });
  }

  const std::string content = "0123456789";
};

TEST_F(RoutineDownloadsTest, OneRequestGoesOnFromWhatItHasOrStartsOverWithAWholeAnswer) {
  server.ServeInTurn(kPath, {{.Body = content, .CutAfter = 4}, {.Body = content, .CutAfter = 3}, {.Body = content}});
  DownloadWhole(2);
  EXPECT_TRUE(IsDelivered(content));
  // The first answer leaves 4 bytes and the second adds 3, so the last request starts at 7.
  EXPECT_THAT(TakeRanges(), ElementsAre("", "bytes=4-", "bytes=7-"));

  ReplaceFile(destination + ".ctmp", "of another, longer file");
  // An answer that ignores the range must replace the longer partial file instead of being added
  // to it.
  server.Serve(kPath, {.Body = "text", .ContentType = "text/plain", .Ranges = RangeSupport::Ignored});
  DownloadWhole();
  EXPECT_TRUE(IsDelivered("text"));
}

TEST_F(RoutineDownloadsTest, OnlyAnErrorStatusCostsOneRequestItsPartialFile) {
  // The partial file already has all 10 bytes, so the request asks from byte 10 on and gets 416.
  WriteFiles(ScratchFolder(), {{"downloads/file", "0123"}, {"downloads/file.ctmp", content}});
  DownloadWhole();
  EXPECT_THAT(errors, ElementsAre("HTTP/1.1 416 Range Not Satisfiable"));
  EXPECT_FALSE(FileExists(destination + ".ctmp"));

  for (const Reply& reply : {Reply{.Dropped = true}, Reply{.Status = 304}, Reply{.Status = 302, .Body = "moved"}}) {
    server.Serve(kPath, reply);
    // In place, the destination itself is the partial file, and these failures must leave its four
    // bytes to resume from.
    DownloadWhole(0, true);
    EXPECT_EQ(ReadFileText(destination), "0123");
  }
  EXPECT_EQ(ends, 0u);
  server.Serve(kPath, {.Body = content});
  DownloadWhole(0, true);
  EXPECT_TRUE(IsDelivered(content));
}

TEST_F(RoutineDownloadsTest, FragmentsAreRequestedTogetherAfterTheSizeAndUncompressed) {
  url = server.Url("/a.json");
  server.Serve("/a.json", {.Body = content, .Gzip = true});
  DownloadInFragments(-1);
  EXPECT_TRUE(IsDelivered(content));
  EXPECT_EQ(server.Requests().at(0).Method, "HEAD");
  // The open range bytes=0- belongs to the HEAD request. The fragments go out together, hence no
  // order.
  EXPECT_THAT(TakeRanges(), UnorderedElementsAre("bytes=0-", "bytes=0-2", "bytes=3-5", "bytes=6-8", "bytes=9-9"));
}

TEST_F(RoutineDownloadsTest, OnlyAStatedSizeOfZeroGivesAnEmptyFile) {
  WriteFiles(ScratchFolder(), {{"downloads/file", "old"}});
  server.Serve(kPath, {.Body = content, .Ranges = RangeSupport::Ignored, .StatesLength = false});
  DownloadInFragments(0);
  EXPECT_TRUE(IsDelivered("old"));

  int64_t size = -1;
  Service::HttpGetRequestContentLength(url, [&](int64_t stated) { size = stated; });
  ASSERT_TRUE(RunUntil([&] { return size >= 0; }));
  // A missing length is reported as 0 as well, so 0 alone does not prove that the file is empty.
  EXPECT_EQ(size, 0);

  server.Serve(kPath, {.Ranges = RangeSupport::Ignored});
  DownloadInFragments(0);
  EXPECT_TRUE(IsDelivered(""));
}

TEST_F(RoutineDownloadsTest, ADownloadGoesWithItsHostAndALaterCallResumesFromTheLastTick) {
  ServeExcept("bytes=3-5", {.Body = content, .StallAfter = 1});
  const auto host = Spawn<RQBehaviour>();
  const auto host_object = host->GetSceneObject();
  int32_t progress = 0;
  StartInFragments(10, [&](int32_t done, int32_t, int32_t) { progress = done; }, host);
  // Three whole fragments bring 3 + 3 + 1 bytes and the stalled one 1, which makes 8.
  ASSERT_TRUE(RunUntil([&] { return progress == 8; }));
  host->DestroyNow();
  progress = 0;
  RunSeconds(2);
  EXPECT_EQ(progress, 0);
  EXPECT_EQ(host_object->GetComponents<Component>().size(), 1u);

  TakeRanges();
  DownloadInFragments(10);
  EXPECT_THAT(TakeRanges(), ElementsAre("bytes=4-5"));
  EXPECT_TRUE(IsDelivered(content));
  EXPECT_EQ(ends, 1u);
}

TEST_F(RoutineDownloadsTest, RestartsEndAfterThreeThatBringNothing) {
  ServeExcept("bytes=3-5", {.Status = 206, .Headers = {{"Content-Range", "bytes 3-5/10"}}});
  DownloadInFragments(10);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(log.Count("reStart HttpGetRequestBigFile"), 4);  // The first round brought the other fragments.
  // Four requests in the first round and one for each of four restarts.
  EXPECT_EQ(server.Requests().size(), 8u);
}

TEST_F(RoutineDownloadsTest, ADestinationThatCannotBeReplacedIsAnErrorAndCostsNoSecondDownload) {
  WriteFiles(destination, {{"in the way", ""}});
  DownloadInFragments(10);
  EXPECT_EQ(ends, 0u);

  DeleteFolder(destination);
  TakeRanges();
  StartInFragments(10);
  // No frame has run since the call: the bytes were kept from the failed attempt, so it only has
  // to move the file.
  EXPECT_EQ(ends, 1u);
  EXPECT_TRUE(IsDelivered(content));
  EXPECT_THAT(TakeRanges(), IsEmpty());
}

TEST_F(RoutineDownloadsTest, AFolderThatIsAFileIsOneErrorBeforeAnyRequest) {
  WriteFiles(ScratchFolder(), {{"downloads", "a file in the folder's way"}});
  StartInFragments(10);
  // No request will mark the end, so some frames run to let a second error show.
  RunFrames(20);
  EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("Not a directory")));
  EXPECT_EQ(ends, 0u);
  EXPECT_THAT(TakeRanges(), IsEmpty());
}

TEST_F(RoutineDownloadsTest, AThrowingHeaderCallbackEndsTheDownloadOnce) {
  StartInFragments(10, {}, {}, [](HttpRequest&) { throw Error("no token"); });
  // The requests are sent all the same, but their round is over before they are answered.
  ASSERT_TRUE(RunUntil([&] { return log.Count("-[Http Error") == 4; }));
  EXPECT_THAT(errors, ElementsAre("no token"));
  EXPECT_EQ(ends, 0u);
  // The file was laid out at full size, but nothing was written into it.
  EXPECT_EQ(ReadFileText(destination + ".ctmp"), std::string(10, '\0'));
}

TEST_F(RoutineDownloadsTest, ARequestThatOutlivesItsRoundWritesNothing) {
  // The callback's error frees the last fragment while its request goes on, held by the server. The others then end
  // the round, and the next one fetches that fragment again and delivers the file.
  bool has_thrown = false;
  const auto before = [&](HttpRequest& request) {
    // The range is tested first, so no other fragment uses up the single throw.
    if (request.RequestHeaders().Find("Range") == "bytes=9-9" && !std::exchange(has_thrown, true)) {
      throw Error("no token yet");
    }
  };
  server.Serve(kPath, [&, held = true](const ReceivedRequest& request) mutable {
    return Reply{.Body = content, .Held = request.Header("Range") == "bytes=9-9" && std::exchange(held, false)};
  });
  StartInFragments(10, {}, {}, before);
  AwaitOutcome();
  ASSERT_TRUE(IsDelivered(content));

  server.Release();
  ASSERT_TRUE(RunUntil([&] { return server.Waiting() == 0; }));
  // Gives the late answer time to be handled; a write or a second end would show below.
  RunFrames(20);
  EXPECT_TRUE(IsDelivered(content));
  EXPECT_EQ(ends, 1u);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RoutineDownloadsTest, AFragmentNeverWritesIntoItsNeighbour) {
  WriteFiles(ScratchFolder(), {{"downloads/file", ".........."}});
  server.Serve(kPath, {.Body = content, .Ranges = RangeSupport::Overlong});
  // Stands for bytes 3 to 5 with one already counted: writing starts at 4 and stops after 5,
  // though the server sends more. Byte 3 stays a dot since it passed for done.
  const auto flagment = std::make_shared<DownFlagment>(1, 3, 3, 5, 1);
  Service::HttpGetRequestRangFile(url, destination, flagment, on_end, 0, on_error);
  AwaitOutcome();
  EXPECT_EQ(ends, 1u);
  EXPECT_EQ(ReadFileText(destination), "....45....");
  EXPECT_EQ(flagment->getDownloadCount(), 3);
}

}  // namespace
}  // namespace RQFrame
