#pragma once

#include <string>

#include "engine/ui/text/Text.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// An item that the debug overlay clones into its list at every opening, ahead of those that code adds.
class BuiltinItem : public Component {
 public:
  /// As for `DebugCanvas::AddDebugItem`.
  std::string path;

  /// The text that shows the item's name.
  virtual Handle<Text> getTextComponent() const = 0;
};

}  // namespace RQFrame
