#pragma once

#include <memory>

#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

class PopLayout;

/// The base of the scripts that `PopLayout::AddScript` puts on a pop-up's content.
class PopLayoutBehaviour : public RQBehaviour {
 public:
  std::weak_ptr<PopLayout> layout;

  void SetLayout(const std::shared_ptr<PopLayout>& popLayout) { layout = popLayout; }
  /// Disposes the pop-up, if there is one.
  void Dispose();
};

}  // namespace RQFrame
