#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What the debug overlay clones for the items that code adds. Each has a text at or below it.
class ItemTemplates : public Component {
 public:
  Handle<Button> button;
  Handle<Toggle> toggle;
  /// Active, with a direct child "itemsContainer" for the menu's items.
  Handle<Toggle> menu;
  Handle<Dropdown> dropdown;
  /// Active. It hangs under the button of an info item.
  Handle<Image> info;
};

}  // namespace RQFrame
