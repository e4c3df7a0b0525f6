/*
 * Fills in NodeItemSelector for materials on graphics and for shaders on renderers. Each tool
 * supplies the list on offer, and reads and writes one property; the base does the remembering and
 * the putting back.
 */
#pragma once

#include "devtools/tree/items/NodeItemSelector.h"
#include "engine/graphics/drawing/Renderer.h"

namespace RQFrame {

/// Tries other materials on one kind of graphic.
template <std::derived_from<Graphic> TComp>
class GraphicMaterialSelector : public NodeItemSelector<Material, TComp> {
 public:
  // Offered after "default" and the null entry, so option 1 draws nothing and option 2 is
  // materials[0].
  MaterialList materials;

 protected:
  MaterialList getItems() const override { return this->NoneAnd(materials); }
  std::shared_ptr<Material> getItemProperty(const TComp& graphic) const override { return graphic.OwnMaterial(); }
  void setItemProperty(const std::shared_ptr<Material>& material, TComp& graphic) const override {
    // A remembered null material disables the graphic here too; Revert then sets the remembered
    // enabled state, so its call must come second.
    graphic.SetEnabled(material != nullptr);
    graphic.SetMaterial(material);
  }
};

class TreeItemImageMat : public GraphicMaterialSelector<Image> {};
class TreeItemTextMat : public GraphicMaterialSelector<Text> {};

/// Tries other shaders on the renderers' shared materials, and so on everything else that uses those.
class TreeItemRenderShader : public NodeItemSelector<Shader, Renderer> {
 public:
  std::vector<Item> shaders;

 protected:
  std::vector<Item> getItems() const override { return NoneAnd(shaders); }
  bool HasItemProperty(const Renderer& renderer) const override { return renderer.SharedMaterial() != nullptr; }
  // Needs a shared material; Remember asks HasItemProperty first and skips renderers without one.
  Item getItemProperty(const Renderer& renderer) const override { return renderer.SharedMaterial()->Shader; }
  void setItemProperty(const Item& shader, Renderer& renderer) const override;
};

}  // namespace RQFrame
