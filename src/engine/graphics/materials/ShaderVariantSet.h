#pragma once

#include "engine/graphics/materials/Shader.h"

namespace Engine {

struct ShaderVariant {
  std::shared_ptr<Engine::Shader> Shader;
  std::vector<std::string> Keywords;
};

/// Shaders with the keywords that they will be drawn with, to be compiled before a first draw has to wait for it.
class ShaderVariantSet : public Asset {
 public:
  std::vector<ShaderVariant> Variants;

  void WarmUp();
  bool IsWarmedUp() const { return is_warmed_up_; }

 private:
  bool is_warmed_up_ = false;
};

}  // namespace Engine
