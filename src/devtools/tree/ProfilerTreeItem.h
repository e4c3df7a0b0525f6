#pragma once

#include "devtools/overlay/BuiltinItem.h"
#include "devtools/tree/ProfilerScenePanel.h"
#include "engine/ui/controls/Toggle.h"

namespace RQFrame {

/// The overlay's switch for the scene tree. It starts as on whenever the panel exists, shown or not.
class ProfilerTreeItem : public BuiltinItem {
 public:
  /// The one panel, made at the first switch. It outlives the item.
  static inline Handle<ProfilerScenePanel> tree;

  Handle<Toggle> tog_tree;
  Handle<ProfilerScenePanel> treeTemplate;

  Handle<Text> getTextComponent() const override { return tog_tree->GetComponentInChildren<Text>(); }

 protected:
  void OnStarted() override;

 private:
  void Switch(bool on);
};

}  // namespace RQFrame
