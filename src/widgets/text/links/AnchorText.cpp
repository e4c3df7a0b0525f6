/*
 * Rewrites anchors in the markup as coloured words and remembers which vertices belong to each
 * link. Marking the vertices dirty parses the markup into `output_text_` and `links_`; the next
 * `FillMesh` measures the boxes, and `OnPointerClick` searches them. Between the two steps the new
 * links have no boxes, so a click hits nothing.
 */
#include "widgets/text/links/AnchorText.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "base/text/Utf16.h"
#include "engine/ui/canvas/RectUtility.h"
#include "widgets/text/Markup.h"
#include "widgets/text/TextMeshUtil.h"

namespace RQFrame {
namespace {

struct LinkedText {
  std::string Output;
  std::vector<HrefInfo> Links;
};

LinkedText ColorLinks(std::string_view markup) {
  LinkedText result;
  // Counts UTF-16 units of the output, tags included, because vertex indices are reckoned from
  // them. Offsets into the markup are in bytes and must not be mixed with it.
  int length = 0;
  const auto append = [&](std::string_view piece) {
    result.Output += piece;
    length += Utf16Length(piece);
  };
  size_t copied = 0;
  for (const Match& anchor : Markup::FindAnchors(markup)) {
    append(markup.substr(copied, anchor.Offset - copied));
    append("<color=blue>");
    // With four corners to a character, two units before the link and 12 for the opening tag, two
    // linked words of one letter each without a space start at vertex 4 * 14 = 56 and end at 4 *
    // 16 - 1 = 63.
    result.Links.push_back({.startIndex = TextMeshUtil::kCorners * length,
                            .endIndex = TextMeshUtil::kCorners * (length + anchor[2].Length) - 1,
                            .name = anchor[1].Text});
    append(anchor[2].Text);
    append("</color>");
    copied = anchor.EndOffset();
  }
  append(markup.substr(copied));
  return result;
}

}  // namespace

RQ_CLASS(AnchorText, Text).Field("m_OnHrefClick", &AnchorText::m_OnHrefClick);

void AnchorText::SetVerticesDirty() {
  Text::SetVerticesDirty();
  output_text_ = GetOutputText(GetText());
}

void AnchorText::OnPointerClick(const PointerEventData& event) {
  const auto point = RectUtility::ScreenPointToLocalPoint(*GetTransform(), event.Position, event.PressCamera());
  if (!point) return;
  const auto hit = std::ranges::find_if(links_, [&](const HrefInfo& link) {
    return std::ranges::any_of(link.boxes, [&](Rect box) { return box.Contains(*point); });
  });
  if (hit == links_.end()) return;
  const std::string target = hit->name;  // a listener may change the text
  MakeWiredCalls(m_OnHrefClick, target);
  onHrefClick(target);
}

std::string AnchorText::GetOutputText(const std::string& markup) {
  LinkedText text = ColorLinks(markup);
  links_ = std::move(text.Links);
  return std::move(text.Output);
}

const std::string& AnchorText::DisplayedText() const {
  // A text that is not running hears of no change, and can still be asked for its size.
  if (!IsActiveAndEnabled()) output_text_ = ColorLinks(GetText()).Output;
  return output_text_;
}

void AnchorText::FillMesh(VertexSet& mesh) {
  Text::FillMesh(mesh);
  MeasureLinks(mesh);
}

void AnchorText::MeasureLinks(const VertexSet& mesh) {
  for (HrefInfo& link : links_) {
    link.boxes = TextMeshUtil::LineBoxes(mesh, link.startIndex, link.endIndex - link.startIndex);
  }
}

}  // namespace RQFrame
