/*
 * Gives game code one place to make small colour, vertex and grid records, and repeats stock
 * colours of `CCColor3B` under prefixed names. All members are static, so there is no state to set
 * up.
 */
#pragma once

#include "actions/values/CCColors.h"
#include "actions/values/Vertices.h"

namespace RQAction {

/// Factories and stock colours for the action library's small records.
struct CCTypes {
  static constexpr CCColor3B CCWhite = CCColor3B::White;
  static constexpr CCColor3B CCYellow = CCColor3B::Yellow;
  static constexpr CCColor3B CCBlue = CCColor3B::Blue;
  static constexpr CCColor3B CCGreen = CCColor3B::Green;
  static constexpr CCColor3B CCRed = CCColor3B::Red;
  static constexpr CCColor3B CCMagenta = CCColor3B::Magenta;
  static constexpr CCColor3B CCBlack = CCColor3B::Black;
  static constexpr CCColor3B CCOrange = CCColor3B::Orange;
  static constexpr CCColor3B CCGray = CCColor3B::Gray;

  // The count of arguments picks the result: three bytes make a `CCColor3B` without alpha, four
  // make a `CCColor4B`.
  static constexpr CCColor3B CreateColor(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }
  static constexpr CCColor4B CreateColor(uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) { return {r, g, b, alpha}; }
  static constexpr CCColor4F CreateColor(CCColor3B color) { return color; }
  // Alpha is scaled from 0..255 to 0..1 here, so 51 becomes 0.2; the other channels go through
  // `CCColor3B`.
  static CCColor4F CreateColor(CCColor4B color) { return CCColor3B(color).AsColor4F(color.A / 255.0f); }
  /// `hue` counts sixths of the colour circle, 0..6, and is not wrapped.
  static CCColor4F HSVToColor(float hue, float saturation, float value);
  static constexpr bool ColorsAreEqual(CCColor4F a, CCColor4F b) { return a == b; }

  static constexpr CCVertex2F Vertex2(float x, float y) { return {x, y}; }
  static constexpr CCVertex3F Vertex3(float x, float y, float z) { return {x, y, z}; }
  static constexpr CCTex2F Tex2(float u, float v) { return {u, v}; }
  static constexpr CCGridSize GridSize(int x, int y) { return {x, y}; }
};

}  // namespace RQAction
