#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class PopLayout;

/// Leads from the root of a pop-up's content back to the pop-up, from the load until the dispose.
/// See `RQBehaviour::GetPopLayout`.
class PopLayoutHolder : public Component {
 public:
  std::shared_ptr<PopLayout> GetPopLayout() const { return layout_.lock(); }
  void SetPopLayout(const std::shared_ptr<PopLayout>& layout) { layout_ = layout; }

 private:
  std::weak_ptr<PopLayout> layout_;
};

}  // namespace RQFrame
