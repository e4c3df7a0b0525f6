#pragma once

#include "engine/ui/text/Text.h"
#include "widgets/text/emoji/RQEmojiResource.h"

namespace RQFrame {

/// One emoji of a text.
struct PosStringTuple {
  /// How many UTF-16 units come before its placeholder, not counting plain spaces.
  int pos = 0;
  /// Its key in the table.
  std::string emoji;

  bool operator==(const PosStringTuple&) const = default;
};

/// Shows emoji in the text component on its object: a blank takes the place of each, and a frame later an image is laid
/// over it. Main thread only.
class RQEmojiText : public Component {
 public:
  /// The placeholder.
  static constexpr char16_t emSpace = u'\u2001';

  /// Without a table, nothing counts as an emoji.
  Handle<RQEmojiResource> emojiRes;

  Handle<Text> GetTextComponent() const;
  const std::string& GetEmojiContent() const { return content_; }
  /// While the component is not running, the images wait until it is.
  void SetEmojiContent(std::string content);

  /// The text with placeholders; `replacements`, unless null, is told of each. With a `limit` above 0 it ends after
  /// `limit` + 1 units, or before a surrogate pair that this would cut.
  std::string convertToDisplayText(std::string_view content, std::vector<PosStringTuple>* replacements,
                                   int limit = 0) const;
  /// In the next frame, replaces the images by those of the emoji that wait to be placed.
  void StartSetUITextThatHasEmoji();

  static std::string GetConvertedString(std::string_view name) { return RQEmojiResource::GetConvertedString(name); }
  /// As `TextUtil::CutSubstring`.
  static std::string CutEmojiString(std::string_view content, int limit);

 protected:
  void OnEnabled() override;

 private:
  static const Registration registration_;

  Steps SetUITextThatHasEmoji(Handle<Text> label, std::vector<PosStringTuple> replacements);
  void AddFace(Text& label, const std::vector<Vertex>& vertices, const PosStringTuple& replacement);

  std::string content_;
  std::vector<PosStringTuple> waiting_;
  std::vector<Handle<SceneObject>> faces_;
  RoutineHandle placing_;
  bool faces_are_current_ = true;
};

}  // namespace RQFrame
