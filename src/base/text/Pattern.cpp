/*
 * Searches UTF-8 text with PCRE2 and builds finding, replacing and splitting on one search loop.
 * The loop copies each match and its groups out of PCRE2's result block, with byte offsets for
 * cutting the text and UTF-16 positions for callers. Replacing and splitting collect the matches
 * first and then walk the text with the byte offsets. Replacement templates are themselves
 * expanded with a pattern, through the overload that takes a function, so the expansion does not
 * call itself.
 */
#include "base/text/Pattern.h"

// Must come before the include: it maps the generic PCRE2 names to the 8-bit library, whose
// offsets count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "base/Errors.h"
#include "base/containers/Bytes.h"
#include "base/text/NumberText.h"
#include "base/text/Utf16.h"

namespace Engine {
namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR message[256];
  pcre2_get_error_message(code, message, sizeof message);
  return reinterpret_cast<const char*>(message);
}

/// PCRE2 refuses the null pointer that an empty view may hold.
PCRE2_SPTR Units(std::string_view text) { return AsBytes(text.empty() ? "" : text).data(); }

// `PCRE2_MATCH_INVALID_UTF` lets a search pass over broken UTF-8 instead of failing on it, and
// `PCRE2_UCP` makes "\d", "\w" and "\s" use Unicode properties.
uint32_t CompileFlags(PatternOptions options) {
  // ALT_BSUX gives "\u4e00" its usual meaning.
  return PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | (options.IgnoreCase ? PCRE2_CASELESS : 0) |
         (options.Multiline ? PCRE2_MULTILINE : 0) | (options.Singleline ? PCRE2_DOTALL : 0);
}

/// Makes captures out of byte ranges. It counts units on from the previous capture, so a search stays linear.
class CaptureCutter {
 public:
  explicit CaptureCutter(std::string_view text) : text_(text) {}

  Capture Cut(size_t start, size_t end) {
    if (start == PCRE2_UNSET) return {};
    // A capture can start before the previous one, so the count also runs backwards. After a
    // four-byte character that is two UTF-16 units, the next letter has offset 4 and index 2.
    index_ += start >= offset_ ? UnitsBetween(offset_, start) : -UnitsBetween(start, offset_);
    offset_ = start;
    return {true, std::string(text_.substr(start, end - start)), index_, UnitsBetween(start, end), start};
  }

 private:
  int UnitsBetween(size_t start, size_t end) const { return Utf16Length(text_.substr(start, end - start)); }

  std::string_view text_;
  // `index_` is the number of UTF-16 units before the byte `offset_`, so the two must change
  // together.
  size_t offset_ = 0;
  int index_ = 0;
};

/// A reference to a group that does not exist stays as it is written.
std::string Expand(std::string_view replacement, const Match& match) {
  // "(?|" restarts the group numbers in each alternative, so the name is in group 1 whichever form
  // was written.
  static const Pattern kReference(R"(\$(?|([0-9]+)|\{([0-9]+)\}|([$&])))");
  return kReference.Replace(replacement, [&match](const Match& reference) {
    const std::string& name = reference[1].Text;
    if (name == "$") return name;
    const auto group = name == "&" ? 0 : TryParse<size_t>(name);
    // The digits are taken as one number: with three groups "$12" stays "$12" and is not read as
    // "$1" and a 2. A number too large for `size_t` stays as well.
    return group && *group <= match.Groups.size() ? match[*group].Text : reference.Text;
  });
}

}  // namespace

const Capture& Match::operator[](size_t group) const {
  if (group > Groups.size()) throw OutOfRangeError("The pattern has no group " + std::to_string(group) + ".");
  return group == 0 ? *this : Groups[group - 1];
}

// Ties the compiled code to its PCRE2 release function. Copies of a `Pattern` share one of these,
// and the last one frees it.
struct Pattern::Compiled {
  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, &pcre2_code_free};
};

Pattern::Pattern(std::string_view expression, PatternOptions options) {
  int error = 0;
  size_t error_offset = 0;
  auto compiled = std::make_shared<Compiled>();
  compiled->code.reset(
      pcre2_compile(Units(expression), expression.size(), CompileFlags(options), &error, &error_offset, nullptr));
  if (!compiled->code) throw ArgumentError("Invalid pattern \"" + std::string(expression) + "\": " + ErrorText(error));
  compiled_ = std::move(compiled);
}

std::optional<Match> Pattern::Find(std::string_view text) const {
  std::vector<Match> matches = Search(text, 1);
  return matches.empty() ? std::nullopt : std::optional(std::move(matches.front()));
}

std::vector<Match> Pattern::FindAll(std::string_view text) const { return Search(text, SIZE_MAX); }

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [replacement](const Match& match) { return Expand(replacement, match); });
}

std::string Pattern::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
  std::string replaced;
  // `done` is the byte just after the last match handled; the text from there to the next match is
  // copied unchanged.
  size_t done = 0;
  for (const Match& match : FindAll(text)) {
    replaced.append(text.substr(done, match.Offset - done)).append(replacement(match));
    done = match.EndOffset();
  }
  replaced.append(text.substr(done));
  return replaced;
}

std::vector<std::string> Pattern::Split(std::string_view text) const {
  std::vector<std::string> pieces;
  size_t done = 0;
  for (const Match& match : FindAll(text)) {
    pieces.emplace_back(text.substr(done, match.Offset - done));
    for (const Capture& group : match.Groups) {
      // A group that took no part adds no piece, while one that matched empty text adds an empty
      // piece. Splitting "a,b" by "(,)" gives "a", "," and "b".
      if (group.Success) pieces.push_back(group.Text);
    }
    done = match.EndOffset();
  }
  pieces.emplace_back(text.substr(done));
  return pieces;
}

std::vector<Match> Pattern::Search(std::string_view text, size_t most) const {
  const pcre2_code* code = compiled_->code.get();
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> found(
      pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
  // These numbers belong to `found` and are overwritten by the next `pcre2_match`, so captures are
  // cut before the loop goes on. Pair 0 is the whole match, and `group_count` includes it.
  const size_t* ranges = pcre2_get_ovector_pointer(found.get());
  const size_t group_count = pcre2_get_ovector_count(found.get());

  std::vector<Match> matches;
  CaptureCutter cutter(text);
  for (size_t start = 0; matches.size() < most; start = matches.back().EndOffset()) {
    // After an empty match the search starts at the same place, and without this flag it would
    // find that match again without end. "x*" over "ab" gives empty matches at 0, 1 and 2 and then
    // stops.
    const uint32_t flags = !matches.empty() && matches.back().Text.empty() ? PCRE2_NOTEMPTY_ATSTART : 0;
    // The whole text is passed with a start offset, so that "^" and lookbehinds still see what
    // stands before it.
    const int result = pcre2_match(code, Units(text), text.size(), start, flags, found.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) break;
    if (result < 0) throw InvalidOperationError("The search failed: " + ErrorText(result));
    Match& match = matches.emplace_back(Match{cutter.Cut(ranges[0], ranges[1]), {}});
    for (size_t group = 1; group < group_count; ++group) {
      // Groups that took no part are added too, as empty captures, so that a group's number still
      // gives its place in `Groups`.
      match.Groups.push_back(cutter.Cut(ranges[2 * group], ranges[2 * group + 1]));
    }
  }
  return matches;
}

}  // namespace Engine
