#pragma once

/// The opaque named colours of `CCColor`, as 0xRRGGBB. They are the CSS colour keywords, except that `FlameOrange` is
/// our own and `DarkSeaGreen` has a little less blue.
// clang-format off
#define RQ_NAMED_COLORS(COLOR) \
  COLOR(AliceBlue, 0xF0F8FF) COLOR(AntiqueWhite, 0xFAEBD7) COLOR(Aqua, 0x00FFFF) COLOR(Aquamarine, 0x7FFFD4) \
  COLOR(Azure, 0xF0FFFF) COLOR(Beige, 0xF5F5DC) COLOR(Bisque, 0xFFE4C4) COLOR(Black, 0x000000) \
  COLOR(BlanchedAlmond, 0xFFEBCD) COLOR(Blue, 0x0000FF) COLOR(BlueViolet, 0x8A2BE2) COLOR(Brown, 0xA52A2A) \
  COLOR(BurlyWood, 0xDEB887) COLOR(CadetBlue, 0x5F9EA0) COLOR(Chartreuse, 0x7FFF00) COLOR(Chocolate, 0xD2691E) \
  COLOR(Coral, 0xFF7F50) COLOR(CornflowerBlue, 0x6495ED) COLOR(Cornsilk, 0xFFF8DC) COLOR(Crimson, 0xDC143C) \
  COLOR(Cyan, 0x00FFFF) COLOR(DarkBlue, 0x00008B) COLOR(DarkCyan, 0x008B8B) COLOR(DarkGoldenrod, 0xB8860B) \
  COLOR(DarkGray, 0xA9A9A9) COLOR(DarkGreen, 0x006400) COLOR(DarkKhaki, 0xBDB76B) COLOR(DarkMagenta, 0x8B008B) \
  COLOR(DarkOliveGreen, 0x556B2F) COLOR(DarkOrange, 0xFF8C00) COLOR(DarkOrchid, 0x9932CC) COLOR(DarkRed, 0x8B0000) \
  COLOR(DarkSalmon, 0xE9967A) COLOR(DarkSeaGreen, 0x8FBC8B) COLOR(DarkSlateBlue, 0x483D8B) \
  COLOR(DarkSlateGray, 0x2F4F4F) COLOR(DarkTurquoise, 0x00CED1) COLOR(DarkViolet, 0x9400D3) \
  COLOR(DeepPink, 0xFF1493) COLOR(DeepSkyBlue, 0x00BFFF) COLOR(DimGray, 0x696969) COLOR(DodgerBlue, 0x1E90FF) \
  COLOR(Firebrick, 0xB22222) COLOR(FlameOrange, 0xE73C00) COLOR(FloralWhite, 0xFFFAF0) COLOR(ForestGreen, 0x228B22) \
  COLOR(Fuchsia, 0xFF00FF) COLOR(Gainsboro, 0xDCDCDC) COLOR(GhostWhite, 0xF8F8FF) COLOR(Gold, 0xFFD700) \
  COLOR(Goldenrod, 0xDAA520) COLOR(Gray, 0x808080) COLOR(Green, 0x008000) COLOR(GreenYellow, 0xADFF2F) \
  COLOR(Honeydew, 0xF0FFF0) COLOR(HotPink, 0xFF69B4) COLOR(IndianRed, 0xCD5C5C) COLOR(Indigo, 0x4B0082) \
  COLOR(Ivory, 0xFFFFF0) COLOR(Khaki, 0xF0E68C) COLOR(Lavender, 0xE6E6FA) COLOR(LavenderBlush, 0xFFF0F5) \
  COLOR(LawnGreen, 0x7CFC00) COLOR(LemonChiffon, 0xFFFACD) COLOR(LightBlue, 0xADD8E6) COLOR(LightCoral, 0xF08080) \
  COLOR(LightCyan, 0xE0FFFF) COLOR(LightGoldenrodYellow, 0xFAFAD2) COLOR(LightGray, 0xD3D3D3) \
  COLOR(LightGreen, 0x90EE90) COLOR(LightPink, 0xFFB6C1) COLOR(LightSalmon, 0xFFA07A) \
  COLOR(LightSeaGreen, 0x20B2AA) COLOR(LightSkyBlue, 0x87CEFA) COLOR(LightSlateGray, 0x778899) \
  COLOR(LightSteelBlue, 0xB0C4DE) COLOR(LightYellow, 0xFFFFE0) COLOR(Lime, 0x00FF00) COLOR(LimeGreen, 0x32CD32) \
  COLOR(Linen, 0xFAF0E6) COLOR(Magenta, 0xFF00FF) COLOR(Maroon, 0x800000) COLOR(MediumAquamarine, 0x66CDAA) \
  COLOR(MediumBlue, 0x0000CD) COLOR(MediumOrchid, 0xBA55D3) COLOR(MediumPurple, 0x9370DB) \
  COLOR(MediumSeaGreen, 0x3CB371) COLOR(MediumSlateBlue, 0x7B68EE) COLOR(MediumSpringGreen, 0x00FA9A) \
  COLOR(MediumTurquoise, 0x48D1CC) COLOR(MediumVioletRed, 0xC71585) COLOR(MidnightBlue, 0x191970) \
  COLOR(MintCream, 0xF5FFFA) COLOR(MistyRose, 0xFFE4E1) COLOR(Moccasin, 0xFFE4B5) COLOR(NavajoWhite, 0xFFDEAD) \
  COLOR(Navy, 0x000080) COLOR(OldLace, 0xFDF5E6) COLOR(Olive, 0x808000) COLOR(OliveDrab, 0x6B8E23) \
  COLOR(Orange, 0xFFA500) COLOR(OrangeRed, 0xFF4500) COLOR(Orchid, 0xDA70D6) COLOR(PaleGoldenrod, 0xEEE8AA) \
  COLOR(PaleGreen, 0x98FB98) COLOR(PaleTurquoise, 0xAFEEEE) COLOR(PaleVioletRed, 0xDB7093) \
  COLOR(PapayaWhip, 0xFFEFD5) COLOR(PeachPuff, 0xFFDAB9) COLOR(Peru, 0xCD853F) COLOR(Pink, 0xFFC0CB) \
  COLOR(Plum, 0xDDA0DD) COLOR(PowderBlue, 0xB0E0E6) COLOR(Purple, 0x800080) COLOR(Red, 0xFF0000) \
  COLOR(RosyBrown, 0xBC8F8F) COLOR(RoyalBlue, 0x4169E1) COLOR(SaddleBrown, 0x8B4513) COLOR(Salmon, 0xFA8072) \
  COLOR(SandyBrown, 0xF4A460) COLOR(SeaGreen, 0x2E8B57) COLOR(SeaShell, 0xFFF5EE) COLOR(Sienna, 0xA0522D) \
  COLOR(Silver, 0xC0C0C0) COLOR(SkyBlue, 0x87CEEB) COLOR(SlateBlue, 0x6A5ACD) COLOR(SlateGray, 0x708090) \
  COLOR(Snow, 0xFFFAFA) COLOR(SpringGreen, 0x00FF7F) COLOR(SteelBlue, 0x4682B4) COLOR(Tan, 0xD2B48C) \
  COLOR(Teal, 0x008080) COLOR(Thistle, 0xD8BFD8) COLOR(Tomato, 0xFF6347) COLOR(Turquoise, 0x40E0D0) \
  COLOR(Violet, 0xEE82EE) COLOR(Wheat, 0xF5DEB3) COLOR(White, 0xFFFFFF) COLOR(WhiteSmoke, 0xF5F5F5) \
  COLOR(Yellow, 0xFFFF00) COLOR(YellowGreen, 0x9ACD32)
// clang-format on
