#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The headers of a request or an answer, in order. Names are compared without regard to case.
class HttpHeaders {
 public:
  using Entry = std::pair<std::string, std::string>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Entry> entries);

  /// Adds the header or replaces it. Throws `ArgumentError` for a name or value that would break out of its line.
  void Set(std::string name, std::string value);
  /// Adds a received "Name: value" line; any other line is ignored.
  void AddLine(std::string_view line);

  /// The value, or those of a repeated header joined by ",".
  std::optional<std::string> Find(std::string_view name) const;
  std::vector<std::string> Values(std::string_view name) const;
  /// Each name once.
  std::vector<std::string> Names() const;

  /// What "Content-Length" states, if that is a size.
  std::optional<int64_t> ContentLength() const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

/// Whether the text can stand as a verb or a header's name.
bool IsHttpToken(std::string_view text);

}  // namespace Engine
