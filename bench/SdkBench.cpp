#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "platform/java/JavaObject.h"
#include "sdk/ProxySDK.h"

namespace gd {
namespace {

constexpr int kResults = 100'000;
constexpr int kSmallBatch = 1'000;

/// Dispatches and runs `kResults` results, `Batch` to a frame.
template <int Batch>
void DispatchAndDrain(benchmark::State& state) {
  ProxySDK proxy;
  const std::string name = "REWARD";
  const std::string result = "1";
  int ran = 0;
  proxy.listenerEvent(name, [&](const std::string&) { ++ran; });
  for (auto _ : state) {
    for (ran = 0; ran < kResults; proxy.Update()) {
      for (int sent = 0; sent < Batch; ++sent) proxy.DispatchEvent(name, result);
    }
  }
}

void IdleSdkUpdate(benchmark::State& state) {
  ProxySDK proxy;
  Bench::CountAllocations(state, [&] { proxy.Update(); });
}

/// One call by name, with two texts and a result, on an object that has been fetched before.
void JavaCall(benchmark::State& state) {
  const auto wrapper = JavaClass("com.tarnwick.proxylib.BaseJavaWrapper").Call<JavaObject>("getInstance");
  const std::string key = "level";
  for (auto _ : state) benchmark::DoNotOptimize(wrapper.Call<int32_t>("GetInt", key, key));
}

BENCHMARK(DispatchAndDrain<kResults>)->Name("SdkDispatch");
BENCHMARK(DispatchAndDrain<kSmallBatch>)->Name("SdkDispatch/yardstick");
BENCHMARK(IdleSdkUpdate);
BENCHMARK(JavaCall);

}  // namespace
}  // namespace gd
