#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text/Pattern.h"
#include "foundation/Vocabulary.h"

// The tags that the text widgets add to the toolkit's own. Chat puts players' words into these texts, so every search
// takes linear time however the tags are left open. Any thread.

namespace RQFrame {

struct Markup {
  /// `<u><font click=… url=VALUE>WORDS</font></u>`, on one line. The groups are the kind ("param", "url" or "msg"),
  /// the value and the words.
  static std::vector<Match> FindClickLinks(std::string_view text);
  /// `<a href=TARGET>WORDS</a>`. The groups are the target and the words.
  static std::vector<Match> FindAnchors(std::string_view text);

  /// `<quad name=SPRITE size=20 width=1 />`. The groups are the sprite's name and the size.
  static std::vector<Match> FindNamedQuads(std::string_view text);
  /// `<quad sprite=SPRITE size=20 />`, with the same groups.
  static std::vector<Match> FindSpriteQuads(std::string_view text);
  /// The size of either. A per-cent sign is passed over, as it is when the toolkit keeps the room free.
  static float SizeOfQuad(const Match& quad);
};

}  // namespace RQFrame
