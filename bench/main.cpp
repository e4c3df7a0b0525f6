// Google Benchmark, with one difference: each family (X and X/yardstick) runs in a process of its own. The framework
// has one system manager, one asset service and one package for each process, and no benchmark may pay for another's.

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/containers/OrderedMap.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "base/values/JsonAccess.h"
#include "engine/app/Application.h"
#include "support/Folders.h"

namespace {

using namespace Engine;

using Texts = std::vector<std::string>;

constexpr size_t kNameWidth = 56;

/// One family's rows of the table that all of them share.
class TableRows : public benchmark::ConsoleReporter {
 public:
  explicit TableRows(bool is_first) : ConsoleReporter(OO_None) {
    name_field_width_ = kNameWidth;
    printed_header_ = !is_first;
  }

  bool ReportContext(const Context&) override { return true; }
};

void SetFlag(std::string flag) {
  static char program[] = "rqbench";
  char* words[] = {program, flag.data()};
  int count = std::size(words);
  benchmark::Initialize(&count, words);
}

/// Empty when the flag is not given.
std::string ValueOf(const std::string& flag, const Texts& arguments) {
  std::string value;
  for (const std::string& argument : arguments) {
    if (argument.starts_with(flag + "=")) value = argument.substr(flag.size() + 1);
  }
  return value;
}

/// The names that the filter lets through, by family.
OrderedMap<std::string, Texts> ChosenFamilies() {
  std::stringstream names;
  benchmark::ConsoleReporter lister;
  lister.SetOutputStream(&names);
  SetFlag("--benchmark_list_tests=true");
  benchmark::RunSpecifiedBenchmarks(&lister);
  SetFlag("--benchmark_list_tests=false");

  OrderedMap<std::string, Texts> families;
  for (std::string name; std::getline(names, name);) families[Split(name, '/').front()].push_back(name);
  return families;
}

/// Gives the family's report; nothing when its process has failed.
std::optional<Json> RunInOwnProcess(const Texts& names, TableRows& rows) {
  const std::string report = Concat("/proc/self/fd/", memfd_create("report", MFD_CLOEXEC));
  const pid_t child = fork();
  if (child == 0) {
    const auto& scratch = Testing::ScratchFolder();
    Application::SetPaths(StoragePaths::From(scratch / "package", scratch / "storage"));
    SetFlag("--benchmark_out=" + report);
    benchmark::RunSpecifiedBenchmarks(&rows, "^(" + Join(names, "|") + ")$");
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || status != 0) return std::nullopt;
  // The spread of a counter that is always 0 is written as NaN, which JSON does not have.
  return ParseJson(Replace(Replace(ReadFileText(report), ": -NaN", ": null"), ": NaN", ": null"));
}

}  // namespace

int main(int argc, char** argv) {
  const Texts arguments(argv, argv + argc);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  if (Contains(Join(arguments, " "), "--benchmark_list_tests")) return benchmark::RunSpecifiedBenchmarks() == 0;

  const bool prints_json = ValueOf("--benchmark_format", arguments) == "json";
  Json whole = {{"context", nullptr}, {"benchmarks", Json::array()}};
  bool has_failed = false;
  for (const auto& [family, names] : ChosenFamilies()) {
    TableRows rows(/*is_first=*/whole["benchmarks"].empty());
    if (prints_json) rows.SetOutputStream(&std::cerr);
    if (const std::optional<Json> report = RunInOwnProcess(names, rows)) {
      whole["context"] = report->at("context");
      for (const Json& run : report->at("benchmarks")) whole["benchmarks"].push_back(run);
    } else {
      std::cerr << "rqbench: the process of " << family << " has failed\n";
      has_failed = true;
    }
  }

  if (prints_json) std::cout << whole.dump(2) << '\n';
  if (const std::string path = ValueOf("--benchmark_out", arguments); !path.empty()) {
    FileStream(path, FileMode::Create).Write(AsBytes(whole.dump(2)));
  }
  return has_failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
