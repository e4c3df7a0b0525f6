#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// What has been written through `Log` since this was made, read back from the real log files.
class LogCapture {
 public:
  LogCapture();

  /// The messages, oldest first, without the prefix of time, thread and frame.
  std::vector<std::string> Lines() const;
  std::vector<std::string> LinesWithPrefix() const;

  /// How many messages contain `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  /// Forgets the lines so far.
  void Clear();

 private:
  size_t skipped_ = 0;
};

}  // namespace Testing
