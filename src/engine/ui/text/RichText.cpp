/*
 * Turns a text into one styled entry for each UTF-16 unit, and reads colours. `StyleText` pushes
 * the units as it decodes them and remembers the latest `<`; at the next `>` a `TagReader` gets
 * the text between and changes units that are already there. An opening tag only waits in a list
 * until its partner comes, and then the enclosed units are styled and both tags hidden. A tag
 * without a partner therefore stays visible.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"

namespace Engine {
namespace {

using Role = StyledUnit::Role;

constexpr std::pair<std::string_view, Color32> kNamedColors[] = {
    {"aqua", {0, 255, 255}},        {"black", {0, 0, 0}},      {"blue", {0, 0, 255}},       {"brown", {165, 42, 42}},
    {"cyan", {0, 255, 255}},        {"darkblue", {0, 0, 160}}, {"gray", {128, 128, 128}},   {"green", {0, 128, 0}},
    {"grey", {128, 128, 128}},      {"lime", {0, 255, 0}},     {"magenta", {255, 0, 255}},  {"maroon", {128, 0, 0}},
    {"lightblue", {173, 216, 230}}, {"navy", {0, 0, 128}},     {"olive", {128, 128, 0}},    {"orange", {255, 165, 0}},
    {"purple", {128, 0, 128}},      {"red", {255, 0, 0}},      {"silver", {192, 192, 192}}, {"teal", {0, 128, 128}},
    {"white", {255, 255, 255}},     {"yellow", {255, 255, 0}},
};

// Three or four digits give one to a channel, six or eight give two. Without digits for it, alpha
// stays 255: "F80" becomes 255, 136, 0, 255.
std::optional<Color32> ParseHexColor(std::string_view digits) {
  const size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  const size_t width = count <= 4 ? 1 : 2;
  std::array<uint8_t, 4> channels{0, 0, 0, 255};
  for (size_t index = 0; index * width < count; ++index) {
    const char* first = digits.data() + index * width;
    // The pointer must reach the end of the channel's digits, or "1G" would pass as 1.
    if (std::from_chars(first, first + width, channels[index], 16).ptr != first + width) return std::nullopt;
    if (width == 1) channels[index] *= 0x11;
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

/// The number behind `key` (" size=") in a tag, when it is a sensible one.
std::optional<float> NumberAttribute(std::string_view tag, std::string_view key) {
  const size_t start = tag.find(key);
  if (start == std::string_view::npos) return std::nullopt;
  tag.remove_prefix(start + key.size());
  // The number ends at the first character that is neither a digit nor a point, so "20 width=1.5"
  // gives 20.
  const auto number = TryParse<float>(tag.substr(0, tag.find_first_not_of("0123456789.")));
  return number && std::isfinite(*number) ? number : std::nullopt;
}

/// Finds the tags among a text's units and styles what they enclose.
class TagReader {
 public:
  // The reader keeps a reference and works with indices, since the vector grows between calls.
  explicit TagReader(std::vector<StyledUnit>& units) : units_(units) {}

  /// `body` is the text between the angle brackets; the tag covers the units from `start` up to `end`.
  void Read(std::string_view body, size_t start, size_t end) {
    if (body == "b") {
      open_.push_back({start, end, std::nullopt});
    } else if (body.starts_with("color=")) {
      // With an unreadable colour nothing is opened, so the tag stays visible and a later
      // `</color>` goes to an earlier colour tag, if one is open.
      if (const auto tint = ParseColor(Trim(body.substr(6), "\"' "))) open_.push_back({start, end, tint});
    } else if (body == "/b" || body == "/color") {
      Close(body == "/color", start, end);
    } else if (body == "quad" || body == "quad/" || body.starts_with("quad ")) {
      // Hides the whole tag first, because the next line gives its first unit another role.
      Hide(start, end);
      units_[start].Kind = Role::Placeholder;
      units_[start].Size = NumberAttribute(body, " size=").value_or(0.0f);
      units_[start].Aspect = NumberAttribute(body, " width=").value_or(1.0f);
    }
  }

 private:
  // The units of the opening tag itself; what it encloses begins at `End`.
  struct OpenTag {
    size_t Start;
    size_t End;
    std::optional<Color32> Tint;  // absent for a bold tag
  };

  void Close(bool is_color, size_t start, size_t end) {
    // Searches from the latest tag and passes over the other kind, so bold and colour may overlap
    // without being nested.
    const auto tag = std::find_if(open_.rbegin(), open_.rend(),
                                  [is_color](const OpenTag& open) { return open.Tint.has_value() == is_color; });
    if (tag == open_.rend()) return;
    for (size_t index = tag->End; index < start; ++index) {
      // Inner tags close first, so the innermost colour stays.
      if (!units_[index].Tint) units_[index].Tint = tag->Tint;
      if (!is_color) units_[index].IsBold = true;
    }
    Hide(tag->Start, tag->End);
    Hide(start, end);
    // The base of a reverse iterator lies one element further on, hence the step to reach the tag
    // itself.
    open_.erase(std::next(tag).base());
  }

  void Hide(size_t start, size_t end) {
    for (size_t index = start; index < end; ++index) units_[index].Kind = Role::Hidden;
  }

  std::vector<StyledUnit>& units_;
  std::vector<OpenTag> open_;
};

}  // namespace

void StyleText(std::string_view text, bool rich, std::vector<StyledUnit>& units) {
  units.clear();
  TagReader tags(units);
  const char* tag_body = nullptr;
  size_t tag_start = 0;
  while (!text.empty()) {
    const char32_t character = TakeCodePoint(text);
    units.push_back({.CodePoint = character});
    // A character beyond U+FFFF takes two units in UTF-16, and the extra entry keeps indices equal
    // to UTF-16 positions.
    if (character > 0xFFFF) units.push_back({.Kind = Role::Hidden});

    if (rich && character == '<') {
      // Another `<` before any `>` starts afresh, so in "<<b>" the tag begins at the second one.
      tag_body = text.data();
      tag_start = units.size() - 1;
    } else if (tag_body && character == '>') {
      // `text` already starts behind the `>`, which is one byte long, so stepping back by one
      // leaves it out of the body.
      tags.Read({tag_body, text.data() - 1}, tag_start, units.size());
      tag_body = nullptr;
    }
  }
}

std::optional<Color32> ParseColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHexColor(text.substr(1));
  for (const auto& [name, color] : kNamedColors) {
    if (EqualIgnoringCase(name, text)) return color;
  }
  return std::nullopt;
}

}  // namespace Engine
