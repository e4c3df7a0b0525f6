#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A table of emoji, which many `RQEmojiText`s share. An emoji's key is its own text. Main thread only.
class RQEmojiResource : public Component {
 public:
  using SpriteDict = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

  /// Copied for each emoji shown. Its pivot comes to the top left corner of the emoji's place.
  Handle<Image> imageTemplate;
  /// Each is named by its code points: "1f600", "1f1e8-1f1f3".
  std::vector<std::shared_ptr<Sprite>> sprites;

  /// Made from `sprites` at first use. A sprite with a name of another form is logged and left out, and of two with one
  /// key the first counts.
  const SpriteDict& GetSpriteDict();
  bool ContainsKey(std::string_view key) { return GetSpriteDict().contains(key); }
  /// Null for a key that is not in the table.
  std::shared_ptr<Sprite> GetSpriteByEmojiKey(std::string_view key);

  /// The longest key of 1, 2 or 4 to 12 UTF-16 units that `text` begins with; else empty.
  std::string_view KeyAtStartOf(std::string_view text);

  /// The key that a sprite's name spells. `FormatError` or `OverflowError` for any other name.
  static std::string GetConvertedString(std::string_view name);

 private:
  std::optional<SpriteDict> sprites_by_key_;
};

}  // namespace RQFrame
