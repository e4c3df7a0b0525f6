/*
 * Reads and writes the byte ranges of HTTP headers. Both parsers take their bounds from one
 * helper, which checks the unit and splits the rest at "-", and both refuse bounds that run
 * backwards, so a range they return holds at least one byte.
 */
#include "platform/http/ByteRange.h"

#include <algorithm>

#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

/// The texts on both sides of the "-" that follows `unit`; none when the header has another form.
std::vector<std::string> Bounds(std::string_view header, std::string_view unit) {
  if (!StartsWithIgnoringCase(header, unit)) return {};
  return Split(header.substr(unit.size()), '-');
}

}  // namespace

std::optional<ByteRange> ByteRange::FromRequest(std::string_view header, int64_t file_size) {
  const std::vector<std::string> bounds = Bounds(header, "bytes=");
  // A negative number brings a further "-" and so a third part, which is refused here.
  if (bounds.size() != 2) return std::nullopt;
  std::optional<int64_t> first = TryParse<int64_t>(bounds[0]);
  std::optional<int64_t> last = bounds[1].empty() ? file_size - 1 : TryParse<int64_t>(bounds[1]);
  // "bytes=-5" counts from the end: 100 bytes give 95 to 99. For a file of 3 bytes the minimum
  // lowers 5 to 3, so the range starts at 0.
  if (bounds[0].empty() && !bounds[1].empty() && last) {
    first = file_size - std::min(*last, file_size);
    last = file_size - 1;
  }
  if (!first || !last || *first > *last || *first >= file_size) return std::nullopt;
  return ByteRange{*first, std::min(*last, file_size - 1)};
}

std::optional<ContentRange> ContentRange::Parse(std::string_view header) {
  const std::vector<std::string> sides = Split(header, '/');
  const std::vector<std::string> bounds = Bounds(sides[0], "bytes ");
  if (sides.size() != 2 || bounds.size() != 2) return std::nullopt;
  const auto first = TryParse<int64_t>(bounds[0]);
  const auto last = TryParse<int64_t>(bounds[1]);
  const auto total = TryParse<int64_t>(sides[1]);
  // A last position of INT64_MAX would overflow the + 1 in `Size`.
  if (!first || !last || *first > *last || *last == INT64_MAX) return std::nullopt;
  // Positions count from 0, so a stated total must exceed the last one: for 5-9, 10 passes and 9
  // does not.
  if (total ? *total <= *last : sides[1] != "*") return std::nullopt;
  return ContentRange{{*first, *last}, total};
}

std::string ContentRange::ToString() const {
  return "bytes " + NumberText(Range.First) + "-" + NumberText(Range.Last) + "/" + (Total ? NumberText(*Total) : "*");
}

}  // namespace Engine
