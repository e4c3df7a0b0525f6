/*
 * Compiles the listed variants ahead of drawing, skipping entries without a shader.
 */
#include "engine/graphics/materials/ShaderVariantSet.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(ShaderVariant).Field("Shader", &ShaderVariant::Shader).Field("Keywords", &ShaderVariant::Keywords);
RQ_CLASS(ShaderVariantSet, Asset)
    .Field("Variants", &ShaderVariantSet::Variants)
    .Property("IsWarmedUp", &ShaderVariantSet::IsWarmedUp);

void ShaderVariantSet::WarmUp() {
  for (const ShaderVariant& variant : Variants) {
    if (variant.Shader) variant.Shader->Compile(variant.Keywords);
  }
  // Set whatever `Compile` returned, so it tells that the list was gone through, not that every
  // shader compiled.
  is_warmed_up_ = true;
}

}  // namespace Engine
