/*
 * Swaps each emoji for a blank and lays an image over it once the text has a mesh. SetEmojiContent
 * writes the blanked text and collects the emoji in `waiting_`; a routine takes that list, waits a
 * frame, removes the old images and places new ones by the label's vertices. `faces_are_current_`
 * is false from new content until the routine resumes, which tells OnEnabled to start again a
 * placing that never got there.
 */
#include "widgets/text/emoji/RQEmojiText.h"

#include "base/reflection/Register.h"
#include "base/text/Utf16.h"
#include "engine/content/Instantiate.h"
#include "foundation/log/Log.h"
#include "widgets/text/TextMeshUtil.h"
#include "widgets/text/TextUtil.h"

namespace RQFrame {
namespace {

/// The top left corner of a quad in the label's own space; the last vertex for a quad that was cut off.
Vector3 CornerOf(int quad, const std::vector<Vertex>& vertices, const Text& label) {
  // For an empty list, size() - 1 below would wrap round to a huge index.
  if (vertices.empty()) throw OutOfRangeError("the text has no vertices");
  // Quad 2 starts at vertex 8. The division undoes the generator's scale: 30 at a factor of 1.5
  // becomes 20.
  const size_t index = std::min(static_cast<size_t>(quad) * TextMeshUtil::kCorners, vertices.size() - 1);
  return vertices[index].Position / label.GenerationSettings().ScaleFactor;
}

}  // namespace

// The images are registered so that a copy of the text takes over their copies.
RQ_CLASS_PRIVATE(RQEmojiText, Component)
    .Field("emojiRes", &RQEmojiText::emojiRes)
    .Field("faces", &RQEmojiText::faces_)
    .Private();

Handle<Text> RQEmojiText::GetTextComponent() const { return GetComponent<Text>(); }

void RQEmojiText::SetEmojiContent(std::string content) {
  content_ = std::move(content);
  faces_are_current_ = false;
  waiting_.clear();
  // An inactive component does not reach the start below, so a placing of the old content has to
  // be stopped here.
  StopRoutine(placing_);
  GetTextComponent()->SetText(convertToDisplayText(content_, &waiting_));
  if (IsActiveAndEnabled()) StartSetUITextThatHasEmoji();
}

std::string RQEmojiText::convertToDisplayText(std::string_view content, std::vector<PosStringTuple>* replacements,
                                              int limit) const {
  std::string shown;
  int length = 0;
  int spaces = 0;
  while (!content.empty() && (limit <= 0 || length <= limit)) {
    char32_t character = emSpace;
    if (const std::string_view key = emojiRes ? emojiRes->KeyAtStartOf(content) : ""; !key.empty()) {
      // The position numbers quads as if plain spaces had none: for "a b" and then an emoji it is
      // 3 - 1 = 2. The placeholder is not a plain space, so it counts.
      if (replacements) replacements->push_back({length - spaces, std::string(key)});
      content.remove_prefix(key.size());
    } else {
      character = TakeCodePoint(content);
    }
    const bool is_pair = character > 0xFFFF;
    // The loop lets one unit past the limit. With a limit of 5, a single unit makes 6, but a pair
    // would make 7.
    if (is_pair && limit > 0 && length == limit) break;
    AppendCodePoint(shown, character);
    length += is_pair ? 2 : 1;
    spaces += character == ' ';
  }
  return shown;
}

void RQEmojiText::StartSetUITextThatHasEmoji() {
  StopRoutine(placing_);
  placing_ = StartRoutine(SetUITextThatHasEmoji(GetTextComponent(), std::exchange(waiting_, {})));
}

std::string RQEmojiText::CutEmojiString(std::string_view content, int limit) {
  return TextUtil::CutSubstring(content, limit);
}

void RQEmojiText::OnEnabled() {
  if (faces_are_current_) return;
  // A placing that was cut short has taken the list with it.
  waiting_.clear();
  convertToDisplayText(content_, &waiting_);
  StartSetUITextThatHasEmoji();
}

Steps RQEmojiText::SetUITextThatHasEmoji(Handle<Text> label, std::vector<PosStringTuple> replacements) {
  co_yield nullptr;
  faces_are_current_ = true;
  for (const auto& face : std::exchange(faces_, {})) Destroy(face);
  // This follows the removal of the old images, so that content without emoji clears them too.
  if (replacements.empty() || !label) co_return;

  Canvas::ForceUpdateCanvases();  // content that was set after the last frame's layout has no mesh yet
  const std::vector<Vertex> vertices = label->Generator().Vertices();
  for (const PosStringTuple& replacement : replacements) AddFace(*label, vertices, replacement);
}

void RQEmojiText::AddFace(Text& label, const std::vector<Vertex>& vertices, const PosStringTuple& replacement) {
  const Handle<Image> face = Instantiate(emojiRes->imageTemplate, label.GetTransform());
  // Listed before the steps that may throw, so that the next placing destroys it in any case.
  faces_.push_back(face->GetSceneObject());
  face->GetSceneObject()->SetActive(true);
  // If the label has no vertices, the image stays where the copy put it, and still gets its size
  // and sprite.
  try {
    face->GetTransform()->SetLocalPosition(CornerOf(replacement.pos, vertices, label));
  } catch (const std::exception& error) {
    Log::InfoToFile(Concat("exception:", error.what(), " stack:", StackTraceOf(error)));
  }
  face->GetRectTransform()->SetSizeDelta(Vector2::One() * (static_cast<float>(label.FontSize()) - 1.0f));
  face->SetSprite(emojiRes->GetSpriteByEmojiKey(replacement.emoji));
}

}  // namespace RQFrame
