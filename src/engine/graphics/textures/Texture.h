#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

/// What a shader can sample: a `Texture2D` or a `RenderTexture`.
class Texture : public Asset {
 public:
  FilterMode Filter = FilterMode::Bilinear;
  TextureWrap Wrap = TextureWrap::Clamp;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
};

}  // namespace Engine
