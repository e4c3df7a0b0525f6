#pragma once

#include "engine/graphics/materials/Material.h"
#include "widgets/effects/color/RecolorEffect.h"

namespace RQFrame {

/// Greys a subtree out: its images through a material, and its texts through a colour.
class RQGray : public RecolorEffect {
 public:
  /// "@shaders.quab/Gray" is the stock one. Without any, the images get the default material.
  std::shared_ptr<Material> imageGrayMaterial;
  Color textGrayColor{0.82f, 0.82f, 0.82f};

  bool enableGray() const { return is_switched_on_; }
  void SetEnableGray(bool enable) { setGray(enable); }
  void setGray(bool gray);
  /// Greys or restores the subtree as it is now.
  void updateGray() { Update(is_switched_on_, textGrayColor); }

 protected:
  void OnEnabled() override { updateGray(); }
  void RecolorImage(Handle<Image> image) override;
  void RestoreImage(Handle<Image> image) override;

 private:
  bool is_switched_on_ = false;
  std::unordered_map<Handle<Image>, std::shared_ptr<Material>> saved_images_;
};

}  // namespace RQFrame
