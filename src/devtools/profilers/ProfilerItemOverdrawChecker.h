#pragma once

#include <map>
#include <optional>
#include <unordered_set>

#include "devtools/overlay/BuiltinItem.h"
#include "engine/graphics/drawing/Renderer.h"
#include "engine/ui/controls/Toggle.h"

namespace RQFrame {

/// The overlay's switch that shows how often each pixel is drawn: everything but the overlay gets an additive material,
/// over a black ground, and the caption counts the materials replaced. All is put back when the item is switched off or
/// destroyed.
class ProfilerItemOverdrawChecker : public BuiltinItem {
 public:
  Handle<Toggle> tog;
  Handle<Text> text;
  std::shared_ptr<Material> matRender;
  std::shared_ptr<Material> matUI;

  Handle<Text> getTextComponent() const override { return text; }

  /// The one clone of `matRender` that is in the render queue of `material`.
  std::shared_ptr<Material> getOverdrawMat(const Material& material);

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  using MaterialSet = std::unordered_set<Handle<Material>>;

  struct SavedCamera {
    Handle<Camera> Target;
    Color Background;
    CameraClear ClearMode;
  };

  template <class T>
  struct SavedMaterials {
    Handle<T> Target;
    MaterialList Materials;
  };

  void Switch(bool on);
  /// Gives the number of distinct materials replaced.
  size_t Apply();
  void BlackenFirstCamera();
  void ReplaceOnRenderers(MaterialSet& replaced);
  void ReplaceOnGraphics(MaterialSet& replaced);
  /// What stands in for the materials of a UI element.
  MaterialList OverdrawSlots(MaterialList materials) const;
  void Revert();

  std::string item_name_;
  std::optional<SavedCamera> saved_camera_;
  std::vector<SavedMaterials<Renderer>> saved_renderers_;
  std::vector<SavedMaterials<CanvasRenderer>> saved_graphics_;
  std::map<int, std::shared_ptr<Material>> overdraw_by_queue_;
};

}  // namespace RQFrame
