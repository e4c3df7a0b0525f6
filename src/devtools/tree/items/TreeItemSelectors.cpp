/*
 * Registers the three selector tools with their fields, and defines how a chosen shader reaches a
 * renderer.
 */
#include "devtools/tree/items/TreeItemSelectors.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(TreeItemImageMat, NodeItemBase)
    .Field("dop_selector", &TreeItemImageMat::dop_selector)
    .Field("materials", &TreeItemImageMat::materials);

RQ_CLASS(TreeItemTextMat, NodeItemBase)
    .Field("dop_selector", &TreeItemTextMat::dop_selector)
    .Field("materials", &TreeItemTextMat::materials);

RQ_CLASS(TreeItemRenderShader, NodeItemBase)
    .Field("dop_selector", &TreeItemRenderShader::dop_selector)
    .Field("shaders", &TreeItemRenderShader::shaders);

void TreeItemRenderShader::setItemProperty(const Item& shader, Renderer& renderer) const {
  renderer.SetEnabled(shader != nullptr);
  // The material is checked again because it may have gone since Remember made its list. A null
  // shader only disables the renderer and leaves the material's shader as it was.
  if (shader && HasItemProperty(renderer)) renderer.SharedMaterial()->Shader = shader;
}

}  // namespace RQFrame
