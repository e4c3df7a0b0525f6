/*
 * Converts colours between bytes and fractions, blends them, and reads and writes them as
 * comma-separated text. Both Parse methods split through Channels and then convert by index, so
 * the count is checked before any channel is read. Both types write the channel order that they
 * read.
 */
#include "actions/values/CCColors.h"

#include "actions/values/CCColor.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace RQAction {
namespace {

constexpr std::string_view kFormat = "{0},{1},{2},{3}";

// `least` is a lower bound; surplus channels are handed on, and the caller decides what they mean.
std::vector<std::string> Channels(std::string_view text, size_t least) {
  std::vector<std::string> channels = Split(text, ',');
  if (channels.size() < least) throw FormatError("Too few channels in the colour \"" + std::string(text) + "\"");
  return channels;
}

// Shared by both types; the constructor chosen by the braces does the narrowing. In bytes, 0 to
// 255 at 0.5 gives 127.
template <class Color>
Color Blend(Color from, Color to, float amount) {
  return {MathHelper::Lerp(from.R, to.R, amount), MathHelper::Lerp(from.G, to.G, amount),
          MathHelper::Lerp(from.B, to.B, amount), MathHelper::Lerp(from.A, to.A, amount)};
}

}  // namespace

CCColor4B CCColor3B::AsColor4B(uint8_t alpha) const { return {R, G, B, alpha}; }

CCColor4F CCColor3B::AsColor4F(float alpha) const { return {R / 255.0f, G / 255.0f, B / 255.0f, alpha}; }

// Bytes promote to int, which selects the byte-value constructor and its default alpha of 255.
CCColor3B::operator CCColor() const { return {R, G, B}; }

CCColor4B CCColor4B::Lerp(CCColor4B from, CCColor4B to, float amount) { return Blend(from, to, amount); }

CCColor4B CCColor4B::Parse(std::string_view text) {
  const auto channels = Channels(text, 4);
  // Parsing straight to uint8_t makes 256 an error; it doesn't wrap to 0.
  const auto channel = [&](int index) { return Engine::Parse<uint8_t>(channels[index]); };
  return {channel(0), channel(1), channel(2), channel(3)};
}

CCColor4B::operator CCColor() const { return {R, G, B, A}; }

std::string CCColor4B::ToString() const { return Format(kFormat, R, G, B, A); }

CCColor4F CCColor4F::Lerp(CCColor4F from, CCColor4F to, float amount) { return Blend(from, to, amount); }

CCColor4F CCColor4F::Parse(std::string_view text) {
  const auto channels = Channels(text, 3);
  const auto channel = [&](int index) { return Engine::Parse<float>(channels[index]); };
  // Three channels are enough to get here, so the count must be tested before index 3 is read.
  return {channel(0), channel(1), channel(2), channels.size() == 4 ? channel(3) : 1.0f};
}

// Floats select the fraction constructor, which clamps. Unlike the conversion to CCColor3B, this
// doesn't multiply by the alpha.
CCColor4F::operator CCColor() const { return {R, G, B, A}; }

std::string CCColor4F::ToString() const { return Format(kFormat, R, G, B, A); }

}  // namespace RQAction
