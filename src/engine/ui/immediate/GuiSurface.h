#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/drawing/DrawBatch.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/immediate/ImmediateGui.h"
#include "engine/ui/text/LineEditor.h"

namespace Engine {

/// Runs the immediate-mode pass of each frame, remembers between frames which control was last pressed, and draws the
/// controls of the last pass.
class GuiSurface final : public IDrawSource {
 public:
  /// A control as it is drawn, in screen pixels from the lower left.
  struct Box {
    Rect Area;
    Color Background;
    std::string Label;
    GuiStyle Style;
    Alignment Placing = Alignment::MiddleLeft;
    std::optional<int> Caret;
  };

  static GuiSurface& Instance();

  GuiSurface();

  /// Of the focused text field.
  LineEditor Editor;

  void Join(ImmediateGuiComponent& component) { components_.emplace_back(&component); }

  /// Whether the last press belongs to the control with this area. Of several under it, the first to ask gets it.
  bool Claim(Rect area);
  void Add(Box box);

  void CollectGroups(const Camera* camera, std::vector<DrawGroup>& groups) override;

 private:
  void RunPass();
  void Draw(const Box& box);

  std::vector<Handle<ImmediateGuiComponent>> components_;
  std::vector<Box> boxes_;
  std::optional<Rect> pressed_;  // a control is known by its area
  std::vector<DrawBatch> batches_;
};

}  // namespace Engine
