/*
 * Shows links as coloured words, darkens the one that is pressed and acts on it at release.
 * `UpdateContent` parses `Text` into `links_` and `original_text_`, and `FillMesh` later gives the
 * links their rectangles. A press copies the nearest link to `pressed_` and builds
 * `highlight_text_`; drags switch between the two texts, and a release dispatches the link only
 * while it is highlighted. Both texts go to `Engine::Text::SetText`, which leaves `Text` and the
 * links alone. The prefix is needed because the field `Text` hides the base's name.
 */
#include "widgets/text/links/HyperText.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"
#include "engine/ui/canvas/RectUtility.h"
#include "widgets/text/Markup.h"
#include "widgets/text/TextMeshUtil.h"

namespace RQFrame {
namespace {

constexpr std::string_view kColorTagStart = "<color=";
constexpr float kPressedTint = 0.7f;
constexpr float kLastBoxFactor = 3.0f;

}  // namespace

RQ_CLASS(HyperText, Text)
    .Field("Text", &HyperText::Text)
    .Field("Border", &HyperText::Border)
    .Field("Scroll", &HyperText::Scroll)
    .Field("Off", &HyperText::Off)
    .Property("text", &HyperText::text, &HyperText::SetText)
    .Transient();

float HyperTextInfo::Distance(Vector2 point, float border) const {
  float nearest = kOutOfReach;
  for (const Rect rect : rectList) {
    // Each axis is zero between the rectangle's edges. For x from 0 to 100 and y from 0 to 20, the
    // point (105, 26) gives (5, 6): within a border of 10 on both axes, at distance 11. The
    // comparison is strict, so a border of zero accepts no point, not even one inside.
    const Vector2 outside = Vector2::Max(Vector2::Max(rect.Min() - point, point - rect.Max()), {});
    if (outside.x < border && outside.y < border) nearest = std::min(nearest, outside.x + outside.y);
  }
  return nearest;
}

void HyperText::SetText(const std::string& markup) {
  Text = markup;
  UpdateContent();
}

void HyperText::UpdateContent() {
  // The result is stored back, so the match positions below refer to the cleaned markup.
  Text = Replace(Replace(Text, "<br/>", ""), "\\n", "\n");
  links_.clear();
  original_text_.clear();
  size_t copied = 0;
  for (const Match& match : Markup::FindClickLinks(Text)) {
    original_text_.append(Text, copied, match.Offset - copied);
    // Must come before the coloured words are appended, since `ColorOffset` is reckoned from the
    // size so far. With three bytes before the link and seven in the tag's start, the colour is at
    // byte 10. `startIndex` is widened before `Off` is added, so that the sum cannot overflow an
    // int.
    links_.push_back({.key = match[1].Text,
                      .value = match[2].Text,
                      .color = ParseColorStr({}),
                      .startIndex = int64_t{match.Index} + Off,
                      .length = match[3].Length,
                      .ColorOffset = original_text_.size() + kColorTagStart.size()});
    original_text_ += Format("<color={0}>{1}</color>", GetColorStr(links_.back().color), match[3].Text);
    copied = match.EndOffset();
  }
  original_text_.append(Text, copied);
  highlight_text_ = original_text_;  // a press that is under way must not bring the old text back
  Engine::Text::SetText(original_text_);
}

void HyperText::SetFocus(bool focused) {
  // Sets the text only when the state changes, so repeated drag events over the link cost nothing.
  if (std::exchange(focused_, focused) != focused) Engine::Text::SetText(focused ? highlight_text_ : original_text_);
}

std::string HyperText::GetColorStr(Color color) {
  std::string text = "#";
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Truncates, so 0.5 becomes 127 and is written as 7F.
    text += NumberText(TruncateToInt<uint8_t>(channel * 255.0f), "X2");
  }
  return text;
}

void HyperText::Clear(int startIndex) {
  // Pops from the back until `startIndex` images are left; a negative index counts as zero.
  while (std::ssize(line_images_) > std::max(startIndex, 0)) {
    const Handle<Image> image = line_images_.back();
    line_images_.pop_back();
    if (!image) continue;
    Application::IsPlaying() ? Destroy(image->GetSceneObject()) : image->GetSceneObject()->DestroyNow();
  }
}

void HyperText::CreateLines() {
  // The routine gets here a frame late, when the text may be gone.
  if (!IsDestroyed()) Clear(0);
}

Steps HyperText::DelayCreateLines() {
  co_yield nullptr;
  CreateLines();
}

void HyperText::OnPointerDown(const PointerEventData& event) {
  SetFocus(false);
  pressed_.reset();
  const auto distance = [&](const HyperTextInfo& link) { return DistanceTo(link, event.Position); };
  const auto nearest = std::ranges::min_element(links_, {}, distance);
  // Equal distances go to the earlier link. With no links, `min_element` gives the end, which must
  // be tested before it is dereferenced.
  if (nearest == links_.end() || distance(*nearest) == HyperTextInfo::kOutOfReach) return;

  pressed_ = *nearest;
  const std::string darker = GetColorStr(TintColor(nearest->color, kPressedTint));
  highlight_text_ = original_text_;
  // Both colours take nine bytes, so the replacement shifts nothing after it. The text must be
  // ready before `SetFocus` shows it.
  highlight_text_.replace(nearest->ColorOffset, darker.size(), darker);
  SetFocus(true);
}

void HyperText::OnPointerUp(const PointerEventData&) {
  const std::optional<HyperTextInfo> link = std::exchange(pressed_, std::nullopt);
  // Read before `SetFocus(false)` clears it. The callback runs last and on a local copy, so it may
  // replace the text.
  const bool is_hit = link && focused_;
  SetFocus(false);
  if (is_hit) Dispatch(*link);
}

void HyperText::OnBeginDrag(const PointerEventData& event) {
  if (Scroll) Scroll->OnBeginDrag(event);
}

void HyperText::OnDrag(const PointerEventData& event) {
  // Leaving the link takes the highlight away and coming back restores it. The rectangles are
  // those copied at the press.
  if (pressed_) SetFocus(DistanceTo(*pressed_, event.Position) < HyperTextInfo::kOutOfReach);
  if (Scroll) Scroll->OnDrag(event);
}

void HyperText::OnEndDrag(const PointerEventData& event) {
  if (Scroll) Scroll->OnEndDrag(event);
}

void HyperText::OnCreated() {
  Engine::Text::OnCreated();
  UpdateContent();
}

void HyperText::OnDestroyed() {
  Clear(0);
  Engine::Text::OnDestroyed();
}

void HyperText::FillMesh(VertexSet& mesh) {
  Engine::Text::FillMesh(mesh);
  for (HyperTextInfo& link : links_) {
    link.rectList = TextMeshUtil::LineBoxes(mesh, link.startIndex, link.length);
    if (link.rectList.empty()) continue;
    // The last rectangle alone is enlarged: 20 by 8 becomes 60 by 24.
    link.rectList.back().width *= kLastBoxFactor;
    link.rectList.back().height *= kLastBoxFactor;
  }
  if (!Application::IsPlaying()) return;
  // Replaces a routine still waiting from an earlier rebuild, so that at most one is pending.
  StopRoutine(line_routine_);
  line_routine_ = StartRoutine(DelayCreateLines());
}

float HyperText::DistanceTo(const HyperTextInfo& link, Vector2 screen_point) const {
  const auto canvas = GetCanvas();
  const auto point =
      RectUtility::ScreenPointToLocalPoint(*GetTransform(), screen_point, canvas ? canvas->EventCamera() : nullptr);
  // A point that cannot be mapped counts as out of reach, so it can neither press a link nor keep
  // it highlighted.
  return point ? link.Distance(*point, Border) : HyperTextInfo::kOutOfReach;
}

void HyperText::Dispatch(const HyperTextInfo& link) {
  if (link.key == "url") {
    NotifyUrl ? NotifyUrl(link.value) : Application::OpenUrl(link.value);
  } else if (link.key == "param") {
    EngineLog::Info("click:" + link.value);
  } else if (NotifyMsg) {
    NotifyMsg(link.value);
  }
}

}  // namespace RQFrame
