#include "widgets/text/Markup.h"

#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace RQFrame {
namespace {

/// `rest` follows the sprite's name; NUMBER in it stands for a decimal number with an optional per-cent sign.
Pattern QuadPattern(std::string_view name_key, std::string_view rest) {
  // The name may span anything, so where the first tag finds no end no later one can: (*COMMIT) gives up there.
  const std::string expression = std::string("<quad ").append(name_key).append("=(*COMMIT)(.+?) ").append(rest);
  return Pattern(Replace(expression, "NUMBER", R"((?:\d*+\.\d++|\d++)%?)"), {.Singleline = true});
}

}  // namespace

// This finds what `<u>.+?click\s*=.+?\s*(param|url|msg)\s*=(.+?)>(.*?)<.+?/u>` finds, without trying every way to share
// a line among its gaps. When the first place that suits a step leads nowhere, so does every later one on that line;
// only a place from which blanks run over into the next line deserves another try.
std::vector<Match> Markup::FindClickLinks(std::string_view text) {
  static const Pattern kLink(R"((?x)
    <u>(?:
      (?: (?>.+?click\s*+=)            | (?>.+?click[^\S\n]*+\n\s*+=) )
      (?| (?>.+?(param|url|msg)\s*+=)  | (?>.+?(param|url|msg)[^\S\n]*+\n\s*+=) | .++\n\s*+(param|url|msg)\s*+= )
      (?>(.+?)>) (?>(.*?)<) (?>.+?/u>)
    | .*+(*SKIP)(*FAIL) ))");
  return kLink.FindAll(text);
}

std::vector<Match> Markup::FindAnchors(std::string_view text) {
  static const Pattern kAnchor(R"(<a href=([^>\s]++)>(*COMMIT)(.*?)</a>)", {.Singleline = true});
  return kAnchor.FindAll(text);
}

std::vector<Match> Markup::FindNamedQuads(std::string_view text) {
  static const Pattern kQuad = QuadPattern("name", "size=(NUMBER) width=NUMBER />");
  return kQuad.FindAll(text);
}

std::vector<Match> Markup::FindSpriteQuads(std::string_view text) {
  static const Pattern kQuad = QuadPattern("sprite", "size=(NUMBER) />");
  return kQuad.FindAll(text);
}

float Markup::SizeOfQuad(const Match& quad) { return TryParse<float>(TrimEnd(quad[2].Text, "%")).value_or(0.0f); }

}  // namespace RQFrame
