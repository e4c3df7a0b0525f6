/*
 * Finds the emoji that a text begins with, by keys decoded from the sprites' names. GetSpriteDict
 * builds the table once and the lookups go through it, so a change to the list of sprites after
 * the first lookup has no effect.
 */
#include "widgets/text/emoji/RQEmojiResource.h"

#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

constexpr int kLongestKey = 12;
constexpr int kUnmatchedKeyLength = 3;

}  // namespace

RQ_CLASS(RQEmojiResource, Component)
    .Field("imageTemplate", &RQEmojiResource::imageTemplate)
    .Field("sprites", &RQEmojiResource::sprites);

const RQEmojiResource::SpriteDict& RQEmojiResource::GetSpriteDict() {
  if (sprites_by_key_) return *sprites_by_key_;
  SpriteDict& table = sprites_by_key_.emplace();
  for (const auto& sprite : sprites) {
    if (!IsAlive(sprite)) continue;
    Log::Try([&] { table.emplace(GetConvertedString(sprite->Name()), sprite); }, "emoji sprite:" + sprite->Name());
  }
  return table;
}

std::shared_ptr<Sprite> RQEmojiResource::GetSpriteByEmojiKey(std::string_view key) {
  const SpriteDict& table = GetSpriteDict();
  const auto found = table.find(key);
  return found == table.end() ? nullptr : found->second;
}

std::string_view RQEmojiResource::KeyAtStartOf(std::string_view text) {
  const SpriteDict& table = GetSpriteDict();
  std::string_view key;
  // The beginning grows by whole characters, and past a match too, in search of a longer key. With
  // "1f1e8-1f1f3" in the table, its first pair is the start of a key, so the next turn can find
  // all 4 units.
  for (std::string_view rest = text; !rest.empty();) {
    TakeCodePoint(rest);
    const std::string_view start = text.substr(0, text.size() - rest.size());
    const int length = Utf16Length(start);
    // The table is sorted, so one look tells whether any key begins like this. For plain text it is the only look.
    const auto next = table.lower_bound(start);
    if (length > kLongestKey || next == table.end() || !next->first.starts_with(start)) break;
    // A key of three units is passed over, but longer ones that begin with it still match. The
    // result is a view into `text`.
    if (next->first == start && length != kUnmatchedKeyLength) key = start;
  }
  return key;
}

std::string RQEmojiResource::GetConvertedString(std::string_view name) {
  std::string key;
  for (const std::string& digits : Split(name, '-')) {
    const uint64_t code = ParseHexadecimal(digits);
    // This comes before the cast, which would cut a larger number down to 32 bits.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) throw FormatError(digits + " is no character");
    AppendCodePoint(key, static_cast<char32_t>(code));
  }
  return key;
}

}  // namespace RQFrame
