/*
 * Times the download service with one, four and eight threads against a bare libcurl transfer of
 * the same package, and the cost of a frame while requests hang. OverPackage is the common course:
 * it fetches once untimed, then repeats the fetch in the loop and deletes the file between rounds
 * with the timer paused. A new way of downloading only has to supply a function that fetches the
 * package and says whether it succeeded.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "bench/MemoryGrowth.h"
#include "download/HttpDownloadService.h"
#include "net/http/HttpRequestService.h"
#include "support/Folders.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;

// 268,435,456 bytes, which still fits an int32_t.
constexpr int32_t kSize = 256 << 20;

/// One server for both sides of the comparison.
struct Package {
  Package() {
    Payload content = Noise(kSize);
    // The checksum has to be taken before the next line moves the content into the server.
    Crc = Crc32(AsBytes(content.Text()));
    Server.Serve("/package", {.Body = std::move(content)});
  }

  LoopbackServer Server;
  uint32_t Crc;
  // Members are initialised in the order they are declared, so Server has to stay above Url, which
  // asks it for the address.
  const std::string Url = Server.Url("/package");
  const std::string Destination = ScratchFolder() / "package.zip";
};

void EnsureSystem() {
  if (!SystemManager::Instance()) TestSystem();
}

void OverPackage(benchmark::State& state, const std::function<bool(const Package&)>& fetch) {
  // Static, so that the payload is made and served once for all the benchmarks that come through
  // here.
  static const Package package;
  const Bench::MemoryGrowth growth(state);
  fetch(package);  // the first touch of memory and sockets is not timed
  DeleteFile(package.Destination);
  for (auto _ : state) {
    if (!fetch(package)) return state.SkipWithError("the download failed");
    state.PauseTiming();
    DeleteFile(package.Destination);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kSize);
}

void Download(benchmark::State& state, int32_t threads) {
  constexpr double kPauseBetweenFrames = 0.001;  // so that the progress timer ticks as often as it does in a game
  EnsureSystem();
  OverPackage(state, [&](const Package& package) {
    bool has_ended = false;
    New<HttpDownloadService>()->startDownloadService(
        package.Url, package.Destination, kSize, threads, {}, [](auto...) {}, [&](auto...) { has_ended = true; }, {},
        0.1f, package.Crc);
    // The callbacks hold a reference to the local flag, so this function waits here for the end
    // instead of returning at once.
    return RunUntil([&] { return has_ended; }, kPauseBetweenFrames);
  });
}

/// One connection, no CRC, and reads and writes as large as the service's.
void PlainTransfer(benchmark::State& state) {
  // A long, because libcurl reads this option as one from its variable arguments.
  constexpr long kBlockSize = 128 << 10;
  // Lives outside the fetch because stdio uses it as the file's buffer, and fclose still writes
  // out what is left in it.
  std::vector<char> block(kBlockSize);
  OverPackage(state, [&](const Package& package) {
    // Closed when the fetch returns, after curl is cleaned up, so the last flush is part of the
    // measured time.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(package.Destination.c_str(), "wb"), std::fclose);
    std::setvbuf(file.get(), block.data(), _IOFBF, block.size());
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, package.Url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, kBlockSize);
    // With no write function set, libcurl passes the data to fwrite with this pointer as the
    // stream.
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
    return curl_easy_perform(curl.get()) == CURLE_OK;
  });
}

/// A frame while 64 requests wait for a server that does not answer.
void FrameWithRequests(benchmark::State& state) {
  EnsureSystem();
  LoopbackServer server;
  server.Serve("/", {.Held = true});
  const auto host = Spawn<RQBehaviour>();
  for (int count = 0; count < 64; ++count) HttpRequestService::HttpGetRequestBytes(server.Url("/"), {}, 0, {}, host);
  // Measuring starts when 20 of the 64 requests are waiting at the server; the other 44 are not
  // among them.
  if (!RunUntil([&] { return server.Waiting() == 20; })) return state.SkipWithError("the requests did not arrive");
  for (auto _ : state) RunFrames();
  host->GetSceneObject()->DestroyNow();
}

// Wall-clock time, since by default only the CPU time of the benchmark's main thread would count,
// and a download is mostly waiting and work done elsewhere.
BENCHMARK_CAPTURE(Download, , 4)->Name("Download")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTransfer)->Name("Download/yardstick")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Download, , 1)->Name("DownloadOnOneThread")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Download, , 8)->Name("DownloadOnEightThreads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace RQFrame
