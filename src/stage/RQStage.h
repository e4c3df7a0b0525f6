#pragma once

#include <string>
#include <string_view>

#include "stage/BaseStage.h"

namespace RQFrame {

/// A stage whose UI is one screen panel. Addresses are those of `PanelDescriptor::Parse`.
class RQStage : public BaseStage {
 public:
  /// Set it before the end of the stage's first frame; empty for no screen panel.
  std::string screenPanelAssetPath;
  /// That panel, once `buildUI` has made it.
  Handle<UIPanel> panelRoot;

  void SetPanelAsset(std::string assetPath) { screenPanelAssetPath = std::move(assetPath); }

  /// Replaces the screen panel.
  Handle<UIPanel> ShowScreenPanel(std::string_view path);
  /// A further panel, above those that are there.
  Handle<UIPanel> AddPanel(std::string_view path);
  using BaseStage::AddPanel;

  float UnloadDelay() const override { return -1.0f; }
  /// Ends when the screen panel has loaded, or failed to.
  Steps buildUI() override;
};

}  // namespace RQFrame
