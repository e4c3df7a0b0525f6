#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One link of a `HyperText`.
struct HyperTextInfo {
  static constexpr float kOutOfReach = std::numeric_limits<float>::max();

  /// "param", "url" or "msg".
  std::string key;
  std::string value;
  Color color;
  /// The link's position in the markup plus `HyperText::Off`. It is taken as the index of the link's first vertex.
  int64_t startIndex = 0;
  /// Of the visible words. So many vertices are measured.
  int length = 0;
  /// In the text's own space, as of the last rebuild.
  std::vector<Rect> rectList;
  /// The byte of the shown text at which the link's colour is written.
  size_t ColorOffset = 0;

  /// How far the point lies outside the nearest rectangle, summed over the axes; `kOutOfReach` when it is `border` or
  /// more outside each of them.
  float Distance(Vector2 point, float border) const;
};

/// A text that turns the links of `Markup::FindClickLinks` into coloured words that can be pressed. Main thread only.
///
/// A link's rectangles come from a few vertices near its place and do not follow its glyphs, so a template tunes `Off`
/// and `Border` to its own text.
class HyperText : public Engine::Text,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
 public:
  /// Gets the value of a "msg" link.
  Delegate<void(const std::string&)> NotifyMsg;
  /// Gets the value of a "url" link. Without it, the platform opens the URL.
  Delegate<void(const std::string&)> NotifyUrl;

  /// The markup, which is read at creation and by `UpdateContent`.
  std::string Text;
  /// How far outside a link's rectangle a press still counts.
  float Border = 10.0f;
  /// Gets the drags that reach the text.
  Handle<ScrollView> Scroll;
  int Off = 10;

  /// The markup. The base's `GetText` and `SetText` deal with what is shown, and know nothing of links.
  const std::string& text() const { return Text; }
  void SetText(const std::string& markup);
  /// Drops "<br/>" from `Text`, turns a written "\n" into a line break, finds the links and shows the result.
  void UpdateContent();
  const std::vector<HyperTextInfo>& Links() const { return links_; }

  /// Shows the pressed link darker, or as usual.
  void SetFocus(bool focused);

  /// "#RRGGBBAA".
  static std::string GetColorStr(Color color);
  /// Scales all but the alpha.
  static Color TintColor(Color color, float value) { return (color * value).WithAlpha(color.a); }
  /// Every link has the same colour.
  static Color ParseColorStr(std::string_view /*text*/) { return {0.8509804f, 0.0f, 0.4392157f}; }

  /// Destroys the line images from that one on.
  void Clear(int startIndex);
  /// Runs a frame after each rebuild. Links are not underlined, so it only clears.
  void CreateLines();
  Steps DelayCreateLines();

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void FillMesh(VertexSet& mesh) override;

  /// For a subclass that draws lines under the links.
  std::vector<Handle<Image>> line_images_;

 private:
  float DistanceTo(const HyperTextInfo& link, Vector2 screen_point) const;
  void Dispatch(const HyperTextInfo& link);

  std::vector<HyperTextInfo> links_;
  std::optional<HyperTextInfo> pressed_;  // a copy, since the text may change during the press
  std::string original_text_;
  std::string highlight_text_;
  bool focused_ = false;
  RoutineHandle line_routine_;
};

}  // namespace RQFrame
