#pragma once

#include "engine/graphics/drawing/DrawBatch.h"

namespace Engine {

class Mesh;

/// One order to the graphics device. It owns nothing, and is carried out before any other code runs.
struct DrawCall {
  static constexpr int kEveryPass = -1;

  const Engine::Geometry* Geometry = nullptr;
  /// The asset that the geometry belongs to, if any: the device then keeps it between frames.
  const Engine::Mesh* Mesh = nullptr;
  /// Null draws in magenta.
  const Engine::Material* Material = nullptr;
  int Pass = kEveryPass;
  /// Takes the place of the material's "_MainTex" unless it is null.
  const Engine::Texture* Texture = nullptr;
  /// Multiplies the vertex colours.
  Color Tint = Color::White();
  Matrix4x4 LocalToWorld;
  std::optional<Rect> ClipRect;
  StencilState Stencil;
};

}  // namespace Engine
