#pragma once

#include "widgets/text/links/AnchorText.h"

namespace RQFrame {

using HyperlinkInfo = HrefInfo;

/// Shows one link, whatever text it is given, and logs the clicks on it while it is enabled.
class HyperlinkText : public AnchorText {
 public:
  /// The target and the caption. They are read whenever the mesh is marked dirty.
  std::string mLink = "https://example.com";
  std::string mName = "Example";

  /// The link's markup.
  std::string GetHyperlinkInfo() const;
  void OnHyperlinkTextInfo(const std::string& target);

  void SetVerticesDirty() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace RQFrame
