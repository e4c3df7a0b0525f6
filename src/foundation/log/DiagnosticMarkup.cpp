/*
 * Wraps log messages in rich text tags for colour and size. The public methods differ in their
 * format string, and those with a colour look up its code first. MarkUp then tags the head of the
 * message and appends the rest unchanged.
 */
#include <algorithm>

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "base/text/Utf16.h"
#include "foundation/log/Diagnostic.h"

namespace RQFrame {

RQ_ENUM(LogColor, None, Red, Orange, Yellow, Green, Cyan, Blue, Purple, Black, White, Fuchsia, BrightFuchsia,
        PickFuchsia);

namespace {

constexpr int kLongestMarkedText = 2048;

struct ColorCodes {
  LogColor Color;
  const char* Plain;
  // Used when a size is given as well; only Blue differs, with 0000FF against 1E90FF.
  const char* Sized;
};

constexpr ColorCodes kColorCodes[] = {
    {LogColor::Red, "FF0000", "FF0000"},           {LogColor::Orange, "FF7F00", "FF7F00"},
    {LogColor::Yellow, "FFFF00", "FFFF00"},        {LogColor::Green, "00FF00", "00FF00"},
    {LogColor::Cyan, "00FFFF", "00FFFF"},          {LogColor::Blue, "1E90FF", "0000FF"},
    {LogColor::Purple, "8B00FF", "8B00FF"},        {LogColor::Black, "000000", "000000"},
    {LogColor::White, "FFFFFF", "FFFFFF"},         {LogColor::Fuchsia, "C644FC", "C644FC"},
    {LogColor::BrightFuchsia, "FF00FF", "FF00FF"}, {LogColor::PickFuchsia, "FAB1FF", "FAB1FF"},
};

const ColorCodes& CodesOf(LogColor color) {
  const auto* codes = std::ranges::find(kColorCodes, color, &ColorCodes::Color);
  // None has no row in the table and ends here, as would a new colour without a row.
  if (codes == std::end(kColorCodes)) throw KeyNotFoundError(Concat("There is no markup for the colour ", color, "."));
  return *codes;
}

/// In `format`, {0} is the text, {1} the size and {2} the colour.
std::string MarkUp(std::string_view message, std::string_view format, int size, const char* color) {
  // A carriage return wins even over an earlier line feed. With "ab", a line feed and "cd", the
  // split is 2 and only "ab" is tagged.
  size_t split = message.find('\r');
  if (split == std::string_view::npos) split = message.find('\n');
  // A message that begins with the break would leave nothing to tag, so it is tagged whole, with
  // no length limit.
  split = split == 0 ? message.size() : std::min(split, ByteOffset(message, kLongestMarkedText));
  return Format(format, message.substr(0, split), size, color).append(message.substr(split));
}

}  // namespace

std::string Diagnostic::FormatColorLog(std::string_view msg, LogColor logColor) {
  return MarkUp(msg, "<color=#{2}>{0}</color>", 0, CodesOf(logColor).Plain);
}

std::string Diagnostic::FormatColorSizeLog(std::string_view msg, LogColor logColor, int size) {
  return MarkUp(msg, "<color=#{2}><size={1}>{0}</size></color>", size, CodesOf(logColor).Sized);
}

std::string Diagnostic::FormatSizeLog(std::string_view msg, int size) {
  return MarkUp(msg, "<size={1}>{0}</size>", size, "");
}

}  // namespace RQFrame
