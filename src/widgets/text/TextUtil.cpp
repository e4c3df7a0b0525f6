/*
 * Filters, measures and cuts UTF-8 text, counting in UTF-16 units or display widths. SetNickName
 * shows what CutNickName returns, which drops the characters above U+FFFF and then cuts through
 * GetShortName or CutSubstring. Cutting to a label's real width works by trial instead: candidates
 * are written into the label and measured there, so its text changes along the way.
 */
#include "widgets/text/TextUtil.h"

#include <algorithm>
#include <numeric>

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"

namespace RQFrame {
namespace {

constexpr char32_t kLastOfBasicPlane = 0xFFFF;

std::string KeepIf(std::string_view text, bool (*keeps)(char32_t)) {
  std::string kept;
  while (!text.empty()) {
    if (const char32_t character = TakeCodePoint(text); keeps(character)) AppendCodePoint(kept, character);
  }
  return kept;
}

int DisplayWidth(char32_t character) { return character <= 0xFF ? 1 : character <= kLastOfBasicPlane ? 2 : 4; }

bool IsEmojiSequence(std::string_view sequence) {
  // Shorter sequences pass as text and longer ones count as emoji, so only three bytes need the
  // ranges. Read as one number, E2 9C 88 is 0xE29C88, which lies in the first range.
  if (sequence.size() != 3) return sequence.size() > 3;
  int code = 0;
  for (const char byte : sequence) code = code << 8 | static_cast<uint8_t>(byte);
  return (code > TextUtil::minEmoji1 && code < TextUtil::maxEmoji1) ||
         (code > TextUtil::minEmoji2 && code < TextUtil::maxEmoji2);
}

}  // namespace

RQ_CLASS(ThaiLanguageAdapter, Component);

// An empty bold pair after each bracket parts it from the tag name that follows. The result holds
// brackets itself, so a second call would add more.
std::string TextUtil::FilterRichText(std::string_view text) { return Replace(text, "<", "<<b></b>"); }

std::string TextUtil::RemoveEmoji(std::string_view text) {
  return KeepIf(text, [](char32_t character) { return character <= kLastOfBasicPlane; });
}

std::string TextUtil::filterUtf8AndEmoji(std::string_view text) {
  // The text is made valid first, so that the length each lead byte announces leads to the next
  // lead byte.
  const std::string bytes = ToValidUtf8(text);
  std::string kept;
  int size = 0;
  for (size_t position = 0; position < bytes.size(); position += size) {
    CheckUtf8CodeLenth(static_cast<uint8_t>(bytes[position]), size);
    const std::string_view sequence = std::string_view(bytes).substr(position, size);
    if (!IsEmojiSequence(sequence)) kept += sequence;
  }
  return kept;
}

std::string TextUtil::ExtractChineseTxt(std::string_view text) {
  return KeepIf(text, [](char32_t character) { return character >= 0x4E00 && character <= 0x9FA5; });
}

std::string TextUtil::CutSubstring(std::string_view text, int length) {
  std::string_view rest = text;
  // `next` runs one character ahead of `rest`, which catches up only if that character fits. With
  // a length of 2, "a中" spends 1 on the letter, finds 2 wider than the 1 left, and gives "a".
  for (std::string_view next = text; !next.empty(); rest = next) {
    const int width = DisplayWidth(TakeCodePoint(next));
    if (width > length) break;
    length -= width;
  }
  return std::string(text.substr(0, text.size() - rest.size()));
}

std::string TextUtil::GetShortName(std::string_view longName, int max_len) {
  // The ellipsis comes on top of `max_len`.
  const std::string name = CutSubstring(longName, max_len);
  return name.size() < longName.size() ? name + "…" : name;
}

std::string TextUtil::CutNickName(std::string_view content, int max_len, bool isReplaceByEllipse) {
  const std::string name = RemoveEmoji(content);
  return isReplaceByEllipse ? GetShortName(name, max_len) : CutSubstring(name, max_len);
}

void TextUtil::SetNickName(Handle<Text> label, std::string_view content, int max_len, bool isReplaceByEllipse) {
  label->SetText(CutNickName(content, max_len, isReplaceByEllipse));
}

void TextUtil::CutStringByTextWidth(std::string des, Handle<Text> label, std::string appendString) {
  CutStringByTextWidthAndLineCount(std::move(des), label, std::move(appendString), 1.0f);
}

void TextUtil::CutStringByTextWidthAndLineCount(std::string des, Handle<Text> label, std::string appendString,
                                                float lineCount) {
  if (!label) return;
  const float limit = label->GetRectTransform()->SizeDelta().x * lineCount;
  const auto show_cut = [&](int length) {
    label->SetText(des.substr(0, ByteOffset(des, length)) + "..." + appendString);
  };
  label->SetText(des);
  // The whole text has its trial first, so a cut keeps at least one unit less. A text of a single
  // unit stays whole, however wide.
  int longest = Utf16Length(des) - 1;
  if (longest < 1 || label->PreferredWidth() <= limit) return;

  // A longer cut is a wider one, so halving finds the place, unless it may complete a tag or begin a new line.
  const bool grows_steadily = des.find_first_of("<\n") == std::string::npos;
  for (int shortest = 1; shortest < longest;) {
    // std::midpoint rounds towards its first argument, so between 4 and 5 it tries 5; trying 4
    // again would never end the loop. Without steady growth each length is tried from the longest
    // down, and the first that fits ends the search.
    const int length = grows_steadily ? std::midpoint(longest, shortest) : longest;
    show_cut(length);
    if (label->PreferredWidth() > limit) {
      longest = length - 1;
    } else {
      shortest = length;
    }
  }
  // The last trial may have been too wide, and a length of 1 can be reached without any trial.
  show_cut(longest);
}

std::optional<std::vector<Vertex>> TextUtil::GetTextVerts(Handle<Text> label) {
  if (!label) return std::nullopt;
  TextGenerator generator;
  generator.Populate(label->GetText(), label->GenerationSettings());
  return generator.Vertices();
}

int TextUtil::GetLength(std::string_view text) { return Utf16Length(text); }

bool TextUtil::strContains(std::string_view text, std::string_view part) { return Contains(text, part); }

std::string TextUtil::getSubString(std::string_view text, int start, int length) {
  return Utf16Substring(text, start, length);
}

std::string TextUtil::splitToSingleWorld(std::string_view text, char16_t) {
  std::string lines;
  while (!text.empty()) {
    AppendCodePoint(lines, TakeCodePoint(text));
    if (!text.empty()) lines += '\n';
  }
  return lines;
}

std::vector<std::string> TextUtil::stringToChineseList(std::string_view text) {
  std::vector<std::string> units;
  for (const char16_t& unit : ToUtf16(text)) units.push_back(ToUtf8({&unit, 1}));
  return units;
}

std::string TextUtil::cutStringWithN(std::string_view number, int decimals) {
  const int point = Utf16IndexOf(number, ".");
  if (point < 0 || decimals >= Utf16Length(number) - point) return std::string(number);
  // For "3.14159" and 2 decimals the point is at 1, and the first 1 + 2 + 1 = 4 units are "3.14".
  // With 0 decimals the point goes too.
  return Utf16Substring(number, 0, decimals == 0 ? point : point + decimals + 1);
}

std::string TextUtil::setStringColorFromBrackets(std::string_view color, std::string_view text) {
  return Replace(Replace(text, "{", Concat("<color=", color, ">")), "}", "</color>");
}

bool TextUtil::CheckUtf8CodeLenth(uint8_t lead, int& size) {
  // The longest form is tried first, since a long lead byte also has the bits of the shorter ones.
  // 0xE4 fails for 6, 5 and 4 bytes and matches 0xE0, which gives 3. The 0x00 entry matches any
  // byte, so the search ends at 1 at the latest.
  size = static_cast<int>(cov_map_from_utf8.size());
  while ((lead & cov_map_from_utf8[size - 1]) != cov_map_from_utf8[size - 1]) --size;
  return true;
}

}  // namespace RQFrame
