/*
 * Builds the markup for a single anchor from `mLink` and `mName` and puts it in place of the text
 * whenever the vertices are marked dirty, then leaves parsing and clicks to `AnchorText`.
 */
#include "widgets/text/links/HyperlinkText.h"

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/EngineLog.h"

namespace RQFrame {

RQ_CLASS(HyperlinkText, AnchorText)
    .Field("mLink", &HyperlinkText::mLink)
    .Field("mName", &HyperlinkText::mName)
    .Property("GetHyperlinkInfo", &HyperlinkText::GetHyperlinkInfo);

// The square brackets are part of the anchor's words, so they are coloured and clickable too.
std::string HyperlinkText::GetHyperlinkInfo() const { return Concat("<a href=", mLink, ">[", mName, "]</a>"); }

void HyperlinkText::OnHyperlinkTextInfo(const std::string& target) { EngineLog::Info("超链接信息：" + target); }

void HyperlinkText::SetVerticesDirty() {
  SetText(GetHyperlinkInfo());  // comes back here once if that is a change
  AnchorText::SetVerticesDirty();
}

void HyperlinkText::OnEnabled() {
  AnchorText::OnEnabled();
  onHrefClick += Bind(this, &HyperlinkText::OnHyperlinkTextInfo);
}

void HyperlinkText::OnDisabled() {
  // Mirrors the binding made in `OnEnabled`; without it, each further enabling would add another
  // log line to a click.
  onHrefClick -= Bind(this, &HyperlinkText::OnHyperlinkTextInfo);
  AnchorText::OnDisabled();
}

}  // namespace RQFrame
