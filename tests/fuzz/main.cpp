// What libFuzzer calls in rqfuzz. It has the `main`, and leaves options that begin with "--" to us.

#include <dlfcn.h>

#include <iostream>

#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "engine/app/Application.h"
#include "engine/loop/Time.h"
#include "foundation/log/Log.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutation.h"
#include "support/Folders.h"

namespace {

using namespace Engine;
using namespace Testing;

constexpr char kUsage[] = R"(usage: rqfuzz --target=NAME [--seed-to=FOLDER] [libFuzzer's options] [FOLDER | INPUT...]

Fuzzes one reader from the inputs in FOLDER, or reads each INPUT once. --seed-to first writes the reader's seeds.
scripts/fuzz.sh runs them all; -help=1 lists libFuzzer's options. The targets:
)";

const FuzzTarget* target = nullptr;

/// Empty for an option that is not given.
std::string OptionIn(std::span<char*> arguments, std::string_view prefix) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
  }
  return "";
}

[[noreturn]] void ExitWithUsage(int status) {
  std::cerr << kUsage;
  for (const auto& [name, listed] : FuzzTarget::All()) std::cout << name << '\n';
  std::exit(status);
}

void WriteSeeds(const std::filesystem::path& folder) {
  CreateFolder(folder);
  for (int index = 0; const Bytes& seed : target->MakeSeeds()) {
    FileStream(folder / Concat("seed-", index++), FileMode::Create, FileAccess::Write).Write(seed);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::span<char*> arguments(*argv, *argc);
  const std::string name = OptionIn(arguments, "--target=");
  if (!FuzzTarget::All().contains(name)) ExitWithUsage(name.empty() ? 0 : 2);
  target = FuzzTarget::All().at(name);

  Application::SetPaths(StoragePaths::From(ScratchFolder() / "package", ScratchFolder() / "storage"));
  Time::UseSteppedClock();
  RQFrame::Log::Enable = false;
  if (const std::string folder = OptionIn(arguments, "--seed-to="); !folder.empty()) WriteSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    target->Read({data, size});
  } catch (const Error&) {  // a refusal is a sound answer to bad bytes
  }
  return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
  const auto changed = seed % 4 == 0 ? std::nullopt : WithOneJsonValueChanged(AsText({data, size}), seed);
  if (!changed || changed->size() > capacity) return LLVMFuzzerMutate(data, size, capacity);
  std::ranges::copy(*changed, data);
  return changed->size();
}

/// A logged exception names the functions on its stack, which would take far longer than the reader that threw it.
extern "C" int dladdr(const void*, Dl_info*) noexcept { return 0; }
