/*
 * Starts another program with its output sent to files in the scratch folder, and follows it until
 * it ends. Output is read from those files at each query, so it can be looked at while the program
 * runs and after it has ended. `Reap` is the one place that collects the exit status; it stores
 * the result, and the other methods rely on that to know whether the process id is still theirs.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "support/Folders.h"

namespace Testing {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> EnvironmentWith(const Process::Variables& variables) {
  std::vector<std::string> entries;
  for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
  for (char** entry = environ; *entry; ++entry) {
    // A variable given by the test replaces the inherited one of the same name, so no name is
    // passed twice on that account.
    if (!variables.contains(Split(*entry, '=').front())) entries.emplace_back(*entry);
  }
  return entries;
}

// The pointers lead into the strings, which must neither change nor go before `execve`. The
// closing null marks the end of the list for it.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, const Variables& variables) {
  static std::atomic<int> count = 0;
  folder_ = ScratchFolder() / Concat("process-", ++count);
  CreateFolder(folder_);
  const std::string output = folder_ / "output";
  const std::string errors = folder_ / "errors";
  // The files exist before the fork, so the child can open them without creating them, and
  // `Output` can be read at once.
  for (const std::string& file : {output, errors}) ReplaceFile(file, "");

  // The test may have threads, so the child allocates nothing before it is the other program.
  std::vector<std::string> environment = EnvironmentWith(variables);
  const auto words = PointersTo(command);
  const auto entries = PointersTo(environment);
  id_ = fork();
  if (id_ < 0) throw IOError("no process for " + command.front());
  if (id_ == 0) {
    // Linux sends this signal when the thread that forked ends, not only when the whole process
    // does, so make a `Process` on a thread that outlives it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open(output.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    dup2(open(errors.c_str(), O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    execve(words.front(), words.data(), entries.data());
    // Reached only when `execve` fails. `_exit` skips the exit handlers and stream buffers copied
    // from the test.
    _exit(127);
  }
}

Process::~Process() {
  Signal(SIGKILL);
  Wait();
}

std::string Process::Output() const { return ReadFileText(folder_ / "output"); }

std::string Process::ErrorOutput() const { return ReadFileText(folder_ / "errors"); }

bool Process::Prints(const std::string& text) {
  const auto has_printed = [&] { return Contains(Output(), text) || Contains(ErrorOutput(), text); };
  // Looks once more after the wait, because the program may have printed the text just before it
  // ended.
  return Eventually([&] { return HasEnded() || has_printed(); }) && has_printed();
}

void Process::Signal(int signal) {
  // Once the process has been reaped, its id may belong to another one.
  if (!exit_code_) kill(id_, signal);
}

int Process::Wait() {
  Reap(0);
  return exit_code_.value();
}

bool Process::HasEnded() { return Reap(WNOHANG); }

bool Process::Reap(int wait_options) {
  int status = 0;
  // With `WNOHANG`, waitpid gives 0 while the program runs, and no exit code is stored. A process
  // can be reaped only once, so later calls use the stored code.
  if (!exit_code_ && TEMP_FAILURE_RETRY(waitpid(id_, &status, wait_options)) == id_) {
    // An exit with code 3 gives 3; an end by SIGKILL, signal 9, gives 137.
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exit_code_.has_value();
}

}  // namespace Testing
