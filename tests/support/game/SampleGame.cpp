/*
 * Runs the packaged game end to end: a copy of the content goes through `rqtool pack`, and
 * `rqclient` plays the installed result. One folder holds the content, key, output, installed
 * package and storage, and `Command` builds the command lines of all three programs started here.
 * `Serve` comes before `Pack`, which needs the gateway's address, and `Start` before `Finish`,
 * which collects the output and the log.
 */
#include "support/game/SampleGame.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Text.h"
#include "base/values/JsonAccess.h"
#include "platform/modules/SignedImage.h"
#include "support/Folders.h"
#include "tools/PrintLog.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr char kLogFolder[] = "local/LogTrace";
constexpr auto kWholeTree = std::filesystem::copy_options::recursive;

std::vector<std::string> Command(const std::string& program, std::vector<std::string> words,
                                 const SampleGame::Options& options = {}) {
  words.insert(words.begin(), BuildFolder() / "bin" / program);
  words.insert(words.end(), options.begin(), options.end());
  return words;
}

}  // namespace

// Needs both the exit code and the client's own count of zero error lines. A failure carries the
// two outputs, so the test report shows the cause.
testing::AssertionResult ClientRun::IsClean() const {
  if (ExitCode == 0 && Contains(Output, "error lines: 0\n")) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "exit code " << ExitCode << "\n" << Output << ErrorOutput;
}

// Each search begins after the previous match, so one piece of text cannot serve two parts: "ab"
// does not hold {"a", "a"}. An empty list succeeds.
testing::AssertionResult HasInOrder(const std::string& text, const std::vector<std::string>& parts) {
  size_t from = 0;
  for (const std::string& part : parts) {
    from = text.find(part, from);
    if (from == text.npos) return testing::AssertionFailure() << '"' << part << "\" is not in its place in:\n" << text;
    from += part.size();
  }
  return testing::AssertionSuccess();
}

// Counts the gaps between pieces: "a-b-c" splits at "-" into 3 pieces, which makes 2.
int CountOf(const std::string& text, const std::string& part) { return static_cast<int>(Split(text, part).size()) - 1; }

// Making the output folder first also makes `folder_`, which the copy of the content needs as its
// parent. With RQ_SHOTS set, a test must be running, since its name is looked up.
SampleGame::SampleGame() : folder_(ScratchFolder() / "sample"), shots_(folder_ / "shots") {
  CreateFolder(Output() / "server");
  std::filesystem::copy(SourceFolder() / "content", Content(), kWholeTree);
  ReplaceFile(KeyFile(), SignedImage::MakePrivateKey());
  if (const char* kept = std::getenv("RQ_SHOTS")) {
    shots_ = std::filesystem::path(kept) / testing::UnitTest::GetInstance()->current_test_info()->name();
  }
}

void SampleGame::Configure(const std::string& member, const std::string& json) const {
  Json settings = ParseJson(ReadFileText(Content() / "package.json"));
  settings[member] = ParseJson(json);
  ReplaceFile(Content() / "package.json", settings.dump());
}

// Port 0 leaves the choice to the system, so the address is known only once the server has printed
// its line, whose last word it is.
std::string SampleGame::Serve() {
  server_ = std::make_unique<Process>(Command("rqtool", {"serve", Output(), "--port", "0"}));
  if (!server_->Prints("\n")) throw IOError("rqtool serve did not start: " + server_->ErrorOutput());
  return Split(Trim(server_->Output()), ' ').back();
}

void SampleGame::Pack(const std::string& gateway, const std::string& version, const Options& options) {
  Process packer(Command(
      "rqtool", {"pack", Content(), "--out", Output(), "--version", version, "--gateway", gateway, "--key", KeyFile()},
      options));
  if (packer.Wait() != 0) throw IOError("rqtool pack failed: " + packer.ErrorOutput());
  // Packing 1.0.0 and then 1.1.0 leaves 1.0.0 installed until `Install` is called.
  if (!FolderExists(folder_ / "package")) Install();
}

void SampleGame::Install() const {
  DeleteFolder(folder_ / "package");
  std::filesystem::copy(Output() / "package", folder_ / "package", kWholeTree);
}

std::string SampleGame::BootScript() { return ReadFileText(SourceFolder() / "content" / "boot.input"); }

Process& SampleGame::Start(const std::string& script, const Options& options) {
  // Ends the previous client before its log is deleted and its script replaced.
  client_ = nullptr;
  DeleteFolder(Storage() / kLogFolder);
  ReplaceFile(folder_ / "script.input", script);
  Options words{
      "--package", folder_ / "package", "--storage", Storage(), "--input", folder_ / "script.input", "--shots",
      shots_,      "--timeout",         "60"};
  if (!InWindow) words.push_back("--headless");
  // A copy, so that this start's locale does not stay in `Variables`.
  Process::Variables variables = Variables;
  variables.insert({{"LANG", Locale}, {"LC_ALL", Locale}});
  client_ = std::make_unique<Process>(Command("rqclient", words, options), variables);
  return *client_;
}

// Needs a started client. Waiting first makes the outputs and the log complete; a client that
// wrote no log folder gives an empty `Log`.
ClientRun SampleGame::Finish() {
  const int exit_code = client_->Wait();
  std::ostringstream log;
  if (FolderExists(Storage() / kLogFolder)) RQTool::PrintLog(Storage() / kLogFolder, log);
  return {exit_code, client_->Output(), client_->ErrorOutput(), log.str()};
}

Picture SampleGame::Shot(const std::string& name) const { return Picture::Decode(ReadFile(shots_ / (name + ".png"))); }

}  // namespace Testing
