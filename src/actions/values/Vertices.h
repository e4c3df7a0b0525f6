/*
 * Holds vertex, texture and grid coordinates as plain values and combines them into sprites and
 * quads. Two templates do most of the combining, and the aliases at the end fix their colour type
 * to `CCColor4B` or `CCColor4F`.
 */
#pragma once

#include <string>

#include "actions/values/CCColors.h"

// Plain records for game code that builds its own geometry. The action library only carries them.

namespace RQAction {

struct CCVertex2F {
  float X = 0.0f;
  float Y = 0.0f;

  // Floats are compared exactly, so a rounding difference makes two vertices unequal, and a NaN
  // makes a vertex unequal to itself.
  constexpr bool operator==(const CCVertex2F&) const = default;
};

struct CCVertex3F {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;

  static const CCVertex3F Zero;

  constexpr bool operator==(const CCVertex3F&) const = default;
  std::string ToString() const;
};

inline constexpr CCVertex3F CCVertex3F::Zero{};

struct CCTex2F {
  float U = 0.0f;
  float V = 0.0f;

  constexpr bool operator==(const CCTex2F&) const = default;
  std::string ToString() const;
};

struct CCGridSize {
  int X = 0;
  int Y = 0;

  constexpr bool operator==(const CCGridSize&) const = default;
};

struct CCPointSprite {
  CCVertex2F Position;
  CCColor4B Color;
  float Size = 0.0f;
};

// The corners start at the top, while `VertexQuad` starts at the bottom; initialisers that give no
// member names depend on that order.
struct CCQuad2 {
  CCVertex2F TopLeft, TopRight, BottomLeft, BottomRight;
};

template <class Color>
struct TexturedVertex {
  CCVertex2F Vertices;
  Color Colors;
  CCTex2F TexCoords;
};

template <class Vertex>
struct VertexQuad {
  Vertex BottomLeft, BottomRight, TopLeft, TopRight;
};

using CCV2F_C4B_T2F = TexturedVertex<CCColor4B>;
using CCV2F_C4F_T2F = TexturedVertex<CCColor4F>;
using CCV2F_C4B_T2F_Quad = VertexQuad<CCV2F_C4B_T2F>;
using CCV2F_C4F_T2F_Quad = VertexQuad<CCV2F_C4F_T2F>;

}  // namespace RQAction
