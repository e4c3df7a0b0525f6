/*
 * Stores headers as a list of name and value pairs, which lookups scan without regard to case.
 * `Set` checks the characters and leaves one entry for the name, while `AddLine` appends what was
 * received as it comes. Repeated names can therefore pile up, and the lookups have to join, list
 * or merge them.
 */
#include "platform/http/HttpHeaders.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace Engine {

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) {
  for (const auto& [name, value] : entries) Set(name, value);
}

void HttpHeaders::Set(std::string name, std::string value) {
  const auto ends_line = [](char letter) { return letter == '\r' || letter == '\n' || letter == '\0'; };
  // A line break inside a value would begin another header line once the headers are written out.
  if (!IsHttpToken(name) || std::ranges::any_of(value, ends_line)) {
    throw ArgumentError("The header contains invalid characters: " + name);
  }
  // Every entry of that name goes and the new one joins at the end, so replacing a header also
  // moves it.
  std::erase_if(entries_, [&](const Entry& entry) { return EqualIgnoringCase(entry.first, name); });
  entries_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::AddLine(std::string_view line) {
  // The first colon divides the line, so a value such as "host:80" stays whole.
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  entries_.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1), " \t\r\n"));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
  const std::vector<std::string> values = Values(name);
  if (values.empty()) return std::nullopt;
  return Join(values, ",");
}

std::vector<std::string> HttpHeaders::Values(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& entry : entries_) {
    if (EqualIgnoringCase(entry.first, name)) values.push_back(entry.second);
  }
  return values;
}

std::vector<std::string> HttpHeaders::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : entries_) {
    const auto is_same = [&](const std::string& name) { return EqualIgnoringCase(name, entry.first); };
    if (std::ranges::none_of(names, is_same)) names.push_back(entry.first);
  }
  return names;
}

std::optional<int64_t> HttpHeaders::ContentLength() const {
  const auto length = TryParse<int64_t>(Find("Content-Length").value_or(""));
  // An empty optional compares as less than 0, so text that is no number gives nothing, just as a
  // negative size does.
  return length >= 0 ? length : std::nullopt;
}

bool IsHttpToken(std::string_view text) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::ranges::all_of(text, [&](char letter) {
    return IsAsciiLetter(letter) || IsAsciiDigit(letter) || kMarks.find(letter) != std::string_view::npos;
  });
}

}  // namespace Engine
