#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class BuiltinItems;

/// The frame around the scene tree. The first panel of the process registers the built-in tool items, for good.
class ProfilerScenePanel : public Component {
 public:
  /// Rebuilds the tree.
  Handle<Button> btn_reset;
  /// May be left unset.
  Handle<Button> btn_close;
  Handle<BuiltinItems> builtinItems;

  /// Only hides the panel.
  void doClose() { GetSceneObject()->SetActive(false); }

 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
