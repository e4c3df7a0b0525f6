#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Lets its object be pressed beyond its edges. The invisible child that does it is made as an expensive task, so it
/// may come a few frames late.
class ClickArea : public Component {
 public:
  /// What is added on the left and on the right, and above and below.
  int32_t EdgeWith = 20;
  int32_t EdgeHeight = 10;

 protected:
  void OnStarted() override;

 private:
  void CreateNonDrawingGraphic();
};

}  // namespace RQFrame
