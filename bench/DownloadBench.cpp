#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "download/HttpDownloadService.h"
#include "net/http/HttpRequestService.h"
#include "support/Folders.h"
#include "support/LoopbackServer.h"
#include "support/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr int32_t kSize = 256 << 20;

/// One server for both sides of the comparison.
struct Package {
  Package() {
    Payload content = Noise(kSize);
    Crc = Crc32(AsBytes(content.Text()));
    Server.Serve("/package", {.Body = std::move(content)});
  }

  LoopbackServer Server;
  uint32_t Crc;
  const std::string Url = Server.Url("/package");
  const std::string Destination = ScratchFolder() / "package.zip";
};

double ResidentMebibytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

void EnsureSystem() {
  if (!SystemManager::Instance()) TestSystem();
}

void OverPackage(benchmark::State& state, auto fetch) {
  const Package package;
  for (auto _ : state) {
    if (!fetch(package)) return state.SkipWithError("the download failed");
    state.PauseTiming();
    DeleteFile(package.Destination);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kSize);
}

/// "GrowthMiB" is the most that resident memory grew during a download.
void Download(benchmark::State& state, int32_t threads) {
  EnsureSystem();
  double growth = 0;
  OverPackage(state, [&](const Package& package) {
    const double before = ResidentMebibytes();
    bool has_ended = false;
    const auto on_progress = [&](auto...) { growth = std::max(growth, ResidentMebibytes() - before); };
    New<HttpDownloadService>()->startDownloadService(
        package.Url, package.Destination, kSize, threads, {}, on_progress, [&](auto...) { has_ended = true; }, {}, 0.1f,
        package.Crc);
    return RunUntil([&] { return has_ended; });
  });
  state.counters["GrowthMiB"] = growth;
}

void PlainTransfer(benchmark::State& state) {
  OverPackage(state, [](const Package& package) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(package.Destination.c_str(), "wb"), std::fclose);
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, package.Url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, 128L << 10);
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
  if (!RunUntil([&] { return server.Waiting() == 20; })) return state.SkipWithError("the requests did not arrive");
  for (auto _ : state) RunFrames();
  host->GetSceneObject()->DestroyNow();
}

BENCHMARK_CAPTURE(Download, , 4)->Name("Download")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTransfer)->Name("Download/yardstick")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Download, , 1)->Name("DownloadOnOneThread")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Download, , 8)->Name("DownloadOnEightThreads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace RQFrame
