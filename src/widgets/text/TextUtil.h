#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/Text.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Cleans and shortens names and labels. Lengths count UTF-16 units, and no cut falls inside a surrogate pair. What
/// takes a text component is for the main thread; the rest is for any.
struct TextUtil {
  /// The bits that a UTF-8 lead byte has set, for sequences of 1 to 6 bytes.
  static constexpr std::array<uint8_t, 6> cov_map_from_utf8 = {0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
  /// The dingbats and the miscellaneous symbols, as their three UTF-8 bytes. The bounds themselves are no emoji.
  static constexpr int minEmoji1 = 0xE29C80;
  static constexpr int maxEmoji1 = 0xE29EBF;
  static constexpr int minEmoji2 = 0xE29880;
  static constexpr int maxEmoji2 = 0xE29BBF;

  // Filters.

  /// Breaks up every tag, so that a text component shows it as it is written.
  static std::string FilterRichText(std::string_view text);
  /// Without the characters above U+FFFF.
  static std::string RemoveEmoji(std::string_view text);
  /// Without those and without the two ranges above.
  static std::string filterUtf8AndEmoji(std::string_view text);
  /// Only the ideographs from U+4E00 to U+9FA5.
  static std::string ExtractChineseTxt(std::string_view text);

  // Cutting to a display width, in which a unit up to U+00FF counts 1 and any other 2.

  /// The longest beginning that is no wider than `length`.
  static std::string CutSubstring(std::string_view text, int length);
  /// The same, followed by "…" when something was cut off.
  static std::string GetShortName(std::string_view longName, int max_len);
  /// One of the two after `RemoveEmoji`. Markup stays: see `FilterRichText`.
  static std::string CutNickName(std::string_view content, int max_len, bool isReplaceByEllipse);
  static void SetNickName(Handle<Text> label, std::string_view content, int max_len, bool isReplaceByEllipse);

  // Text components. Nothing happens to a missing one.

  /// Shows `des` or, if that is wider than the label's size delta, its longest beginning that fits together with "..."
  /// and `appendString`; at least one unit of it.
  static void CutStringByTextWidth(std::string des, Handle<Text> label, std::string appendString);
  static void CutStringByTextWidthAndLineCount(std::string des, Handle<Text> label, std::string appendString,
                                               float lineCount);
  /// What a new generator makes of the label's text now, as `TextGenerator::Vertices` gives it.
  static std::optional<std::vector<Vertex>> GetTextVerts(Handle<Text> label);

  // Small conveniences.

  static int GetLength(std::string_view text);
  static bool strContains(std::string_view text, std::string_view part);
  /// `OutOfRangeError` unless the piece lies within the text.
  static std::string getSubString(std::string_view text, int start, int length);
  /// One character on each line, for vertical text.
  static std::string splitToSingleWorld(std::string_view text, char16_t /*unused*/ = u'\n');
  /// One text for each unit; half a surrogate pair is U+FFFD.
  static std::vector<std::string> stringToChineseList(std::string_view text);
  /// Cuts a number's text after `decimals` decimals. It neither rounds nor pads.
  static std::string cutStringWithN(std::string_view number, int decimals);
  /// Turns "{" and "}" into the tags of that colour.
  static std::string setStringColorFromBrackets(std::string_view color, std::string_view text);
  /// The length of the UTF-8 sequence that a lead byte announces; 1 for any other byte. Always true.
  static bool CheckUtf8CodeLenth(uint8_t lead, int& size);
};

/// Marks an object in a scene, and does nothing.
class ThaiLanguageAdapter : public Component {};

}  // namespace RQFrame
