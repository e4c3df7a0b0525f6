#pragma once

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// Looks every few milliseconds, by the device's clock, until `done`. False when a minute has not been enough.
[[nodiscard]] bool Eventually(const std::function<bool()>& done);

/// A program that the test started. It is killed, if it still runs, when this goes or the test dies.
class Process {
 public:
  using Variables = std::map<std::string, std::string>;

  /// The first word is the program's path. `variables` are added to the test's environment.
  explicit Process(std::vector<std::string> command, const Variables& variables = {});
  Process(const Process&) = delete;
  ~Process();

  /// What it has printed so far.
  std::string Output() const;
  std::string ErrorOutput() const;
  /// Waits until either stream holds `text`. False when the program ends without that.
  [[nodiscard]] bool Prints(const std::string& text);

  void Signal(int signal = SIGTERM);
  /// Waits for its end, and gives its exit code, or 128 and the signal that ended it.
  int Wait();
  bool HasEnded();

 private:
  bool Reap(int wait_options);

  std::filesystem::path folder_;
  pid_t id_ = 0;
  std::optional<int> exit_code_;
};

}  // namespace Testing
