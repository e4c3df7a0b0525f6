#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct PatternOptions {
  bool IgnoreCase = false;
  /// "^" and "$" also match at line breaks.
  bool Multiline = false;
  /// "." also matches a line break.
  bool Singleline = false;
};

/// What one group of a pattern matched.
struct Capture {
  /// False for a group that took no part in the match; it is then empty.
  bool Success = false;
  std::string Text;
  /// In UTF-16 units.
  int Index = 0;
  int Length = 0;
  /// In bytes, for cutting the searched text.
  size_t Offset = 0;

  size_t EndOffset() const { return Offset + Text.size(); }
};

/// One match, which is also its own group 0.
struct Match : Capture {
  /// Groups 1 and up.
  std::vector<Capture> Groups;

  /// Throws `OutOfRangeError` for a group that the pattern does not have.
  const Capture& operator[](size_t group) const;
};

/// A compiled regular expression over UTF-8 text; "\d", "\w" and "\s" know every script. Cheap to copy. Any thread.
class Pattern {
 public:
  /// Throws `ArgumentError` for an expression that is not valid.
  explicit Pattern(std::string_view expression, PatternOptions options = {});

  /// A search that backtracks without end is given up with an `InvalidOperationError`.
  bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
  std::optional<Match> Find(std::string_view text) const;
  std::vector<Match> FindAll(std::string_view text) const;

  /// Replaces every match. In `replacement`, "$1" and "${1}" are a group, "$&" is the match and "$$" a dollar sign.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;

  /// The pieces between matches, with the groups of each match in its place.
  std::vector<std::string> Split(std::string_view text) const;

 private:
  struct Compiled;

  std::vector<Match> Search(std::string_view text, size_t most) const;

  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace Engine
