// The readers of markup, which in a chat is whatever another player has typed.

#include "engine/ui/text/RichText.h"
#include "fuzz/FuzzTarget.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Images.h"
#include "widgets/text/Markup.h"
#include "widgets/text/TextUtil.h"
#include "widgets/text/emoji/RQEmojiText.h"
#include "widgets/text/images/GraphicText.h"
#include "widgets/text/links/HyperText.h"
#include "widgets/text/links/LinkImageText.h"

namespace RQFrame {
namespace {

using namespace Testing;

// Between them the texts hold nested style tags, click links, an anchor, and quads by name and by
// sprite, to give the searches in `kMarkup` something to find.
auto MarkupSeeds() {
  return Texts({
      "<b>Bold <color=#ff000080>red</color></b> <color=blue>骰子</color>\n😀 🇨🇳 ❤",
      "<u><font click=open url=http://a/b>Terms</font></u><br/>\\n<u><font click=x msg=7>ask</font></u>",
      "<a href=shop>Buy</a> <quad name=coin size=20 width=1.5 />",
      "Win <quad sprite=coin size=20% /> now",
  });
}

// The searches and filters by themselves, which is quick.

const FuzzTarget kMarkup("markup", MarkupSeeds(), [](ByteView input) {
  const std::string_view text = AsText(input);
  std::vector<StyledUnit> units;
  StyleText(text, true, units);
  Markup::FindClickLinks(text);
  Markup::FindAnchors(text);
  for (const Match& quad : Markup::FindNamedQuads(text)) Markup::SizeOfQuad(quad);
  for (const Match& quad : Markup::FindSpriteQuads(text)) Markup::SizeOfQuad(quad);
  TextUtil::CutNickName(TextUtil::filterUtf8AndEmoji(text), 12, true);

  // Filters the original text and styles what is left. The first seed has bold and coloured parts,
  // none of which may survive.
  StyleText(TextUtil::FilterRichText(text), true, units);
  Insist(std::ranges::none_of(units, [](const StyledUnit& unit) { return unit.IsBold || unit.Tint; }),
         "no tag passes the filter");
});

// The widgets, from the text to its mesh, links and pictures.

Handle<SceneObject> MakeWidgets() {
  const auto root = InstantiateJson(R"({"RQEmojiResource": {"imageTemplate": "Face"}, "children": {
      "Face": {"pivot": [0, 1], "active": false, "Image": {}},
      "Emoji": {"Text": {}, "RQEmojiText": {"emojiRes": ".."}},
      "Hyper": {"HyperText": {}}, "Links": {"LinkImageText": {}}, "Pictures": {"GraphicText": {}}}})",
                                    MakeCanvas());
  // Named by code points in hexadecimal, to match the first seed: 1f600 is 😀, 2764 is ❤, and the
  // flag 🇨🇳 is the pair 1f1e8 and 1f1f3.
  for (const char* name : {"1f600", "2764", "1f1e8-1f1f3"}) {
    root->GetComponent<RQEmojiResource>()->sprites.push_back(SolidSprite(name, Color::Yellow()));
  }
  At<GraphicText>(root, "Pictures")->SpriteList = {SolidSprite("coin", Color::Yellow())};
  // A static hook, so it is not tied to the widget made here; it makes a sprite for whatever name
  // the markup contains.
  LinkImageText::funLoadSprite = [](const std::string& name) { return SolidSprite(name, Color::Yellow()); };
  return root;
}

const FuzzTarget kTextWidgets("text_widgets", MarkupSeeds(), [](ByteView input) {
  // Built for the first input and kept, which spares later ones the cost; a text therefore
  // replaces the one before it in the same widgets.
  static const auto root = MakeWidgets();
  const std::string text(AsText(input));
  const EngineLogCapture log;  // the frame loop catches what a widget throws
  At<RQEmojiText>(root, "Emoji")->SetEmojiContent(text);
  At<HyperText>(root, "Hyper")->SetText(text);
  At<LinkImageText>(root, "Links")->SetText(text);
  At<GraphicText>(root, "Pictures")->SetText(text);
  // The log has to be open from before the texts are set until these frames have run, since errors
  // are read from it afterwards.
  RunFrames(2);
  Insist(log.Messages().empty(), "any text is shown without an error");
});

}  // namespace
}  // namespace RQFrame
