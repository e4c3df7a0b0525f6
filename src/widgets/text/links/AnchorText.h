#pragma once

#include <string>
#include <vector>

#include "engine/scene/WiredCall.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/text/Text.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One link of an `AnchorText`.
struct HrefInfo {
  /// The first and the last vertex of the link's words.
  int startIndex = 0;
  int endIndex = 0;
  /// The target.
  std::string name;
  /// One for each line, in the text's own space, as of the last rebuild.
  std::vector<Rect> boxes;
};

using HrefClickEvent = Multicast<void(const std::string& target)>;

/// The base of the texts that show `<a href=TARGET>WORDS</a>` as blue words that can be clicked. `GetText` gives the
/// markup. Main thread only.
class AnchorText : public Text, public IPointerClickHandler {
 public:
  HrefClickEvent onHrefClick;
  /// The listeners that a template wires. They run before those of `onHrefClick`.
  std::vector<WiredCall> m_OnHrefClick;

  const std::vector<HrefInfo>& Links() const { return links_; }

  void SetVerticesDirty() override;
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  /// Makes the text to lay out from the markup, and fills `links_`.
  virtual std::string GetOutputText(const std::string& markup);

  const std::string& DisplayedText() const override;
  void FillMesh(VertexSet& mesh) override;
  void MeasureLinks(const VertexSet& mesh);

  std::vector<HrefInfo> links_;

 private:
  mutable std::string output_text_;
};

}  // namespace RQFrame
