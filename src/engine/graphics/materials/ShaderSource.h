#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"

namespace Engine {

/// Lower queues are drawn first. Above `kLastOpaque`, things are drawn from back to front.
struct RenderQueues {
  static constexpr int kOpaque = 2000;
  static constexpr int kLastOpaque = 2500;
  static constexpr int kTransparent = 3000;
};

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// One run over the triangles: the code that colours a pixel, and how the colour meets what is there.
struct ShaderPass {
  enum class Blending { Opaque, Alpha, Additive };
  enum class Culling { Off, Back, Front };

  /// GLSL that defines `vec4 Fragment()`. Lines keep the numbers that they have in the file.
  std::string Code;
  Blending Blend = Blending::Opaque;
  Culling Cull = Culling::Back;
  bool TestsDepth = true;
  bool WritesDepth = true;
};

/// What a shader file says. docs/formats.md describes the syntax.
struct ShaderSource {
  std::string Name;
  int Queue = RenderQueues::kOpaque;
  ByName<std::string> Tags;
  /// Every uniform, with the value that it has until a material sets it.
  ByName<Vector4> Properties;
  std::vector<ShaderPass> Passes;

  /// Throws `FormatError`, naming the line. The GLSL itself is checked only when it is first drawn.
  static ShaderSource Parse(std::string_view text);
};

}  // namespace Engine
