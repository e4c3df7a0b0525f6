#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "support/Folders.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const auto& scratch = Testing::ScratchFolder();
  Engine::Application::SetPaths(Engine::StoragePaths::From(scratch / "package", scratch / "storage"));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
