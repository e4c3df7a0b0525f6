#include "download/DownloadFixture.h"
#include "download/HttpDownloadService.h"
#include "net/http/HttpRequestService.h"
#include "support/Content.h"

// Without a CRC, whatever a server does, a download ends with the exact file or with one error and the old file.

namespace RQFrame {
namespace {

using namespace Testing;

constexpr int32_t kSize = 1'200'000;

enum class Downloader { Threads, ThreadsUnsized, Fragments, FragmentsUnsized, OneResumedRequest };
constexpr const char* kDownloaderNames[] = {"Threads", "ThreadsUnsized", "Fragments", "FragmentsUnsized", "OneRequest"};

struct Fault {
  const char* Name;
  /// For each downloader: "+" when it gets the file, "-" when it fails.
  const char* Outcomes;
  /// The server's body is the file, unless the reply has its own.
  Reply Answer;
};

std::vector<Fault> Faults() {
  using enum RangeSupport;
  const HttpHeaders huge = {{"Content-Range", "bytes 0-99/4294967396"}};
  return {{"None", "+++++", {}},
          {"IgnoresRange", "----+", {.Ranges = Ignored}},
          {"ShiftsRange", "-----", {.Ranges = Shifted}},
          {"SendsTooMuch", "+++++", {.Ranges = Overlong}},
          {"SendsTooLittle", "--++-", {.Ranges = Halved}},
          {"CutsEveryBody", "-----", {.CutAfter = 1000}},
          {"HangsUp", "-----", {.Dropped = true}},
          {"StatesNoTotal", "-----", {.Headers = {{"Content-Range", "bytes 0-99/many"}}}},
          {"StatesNoLength", "++--+", {.StatesLength = false}},
          {"Compresses", "-----", {.Headers = {{"Content-Encoding", "gzip"}}}},
          {"LoopsRedirects", "-----", Reply::Redirect("/file")},
          {"RedirectsToADisk", "-----", Reply::Redirect("file:///etc/passwd")},
          {"RedirectsNowhere", "-----", {.Status = 302, .Body = "moved"}},
          {"RedirectsWell", "+++++", Reply::Redirect("elsewhere", 307)},
          {"ShowsALoginPage", "-----", Reply::LoginPage()},
          {"ClaimsFourGibibytes", "-----", {.Status = 206, .Body = std::string(100, 'x'), .Headers = huge}},
          {"Fails", "-----", {.Status = 503, .Body = "busy"}}};
}

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.Name; }

class BadServerTest : public DownloadFixture, public testing::WithParamInterface<std::tuple<Fault, Downloader>> {
 protected:
  void Start(Downloader downloader) {
    using enum Downloader;
    const int32_t size = downloader == Threads || downloader == Fragments ? kSize : -1;
    if (downloader == OneResumedRequest) {
      ReplaceFile(destination + ".ctmp", content.substr(0, 1000));
      HttpRequestService::HttpGetRequestFile(url, destination, on_end, 2, on_error);
    } else if (downloader == Fragments || downloader == FragmentsUnsized) {
      HttpRequestService::HttpGetRequestFileMultiRoutine(url, destination, size, on_end, {}, 2, on_error);
    } else {
      const auto service = New<HttpDownloadService>();
      service->errorCall = on_error;
      service->startDownloadService(url, destination, size, 4, {}, {}, [this](auto...) { on_end(); });
    }
  }

  const std::string content = Noise(kSize);
};

TEST_P(BadServerTest, GivesTheExactFileOrOneError) {
  auto [fault, downloader] = GetParam();
  if (fault.Answer.Body.Text().empty()) fault.Answer.Body = content;
  server.Serve(kPath, fault.Answer);
  server.Serve("/elsewhere", {.Body = content});
  WriteFiles(ScratchFolder(), {{"downloads/file", "old"}});

  Start(downloader);
  AwaitOutcome();
  if (fault.Outcomes[static_cast<int>(downloader)] == '+') {
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_TRUE(IsDelivered(content));
  } else {
    EXPECT_EQ(ends, 0u);
    EXPECT_TRUE(ReadFileText(destination) == "old");
  }
}

INSTANTIATE_TEST_SUITE_P(, BadServerTest,
                         testing::Combine(testing::ValuesIn(Faults()),
                                          testing::Values(Downloader::Threads, Downloader::ThreadsUnsized,
                                                          Downloader::Fragments, Downloader::FragmentsUnsized,
                                                          Downloader::OneResumedRequest)),
                         [](const auto& info) {
                           return std::string(std::get<Fault>(info.param).Name) + "_" +
                                  kDownloaderNames[static_cast<int>(std::get<Downloader>(info.param))];
                         });

}  // namespace
}  // namespace RQFrame
