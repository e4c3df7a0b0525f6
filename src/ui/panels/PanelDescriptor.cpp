/*
 * Turns a textual panel address into its parts.
 */
#include "ui/panels/PanelDescriptor.h"

#include "base/text/Text.h"

namespace RQFrame {

PanelDescriptor::PanelDescriptor(std::string_view path, std::string name, std::optional<std::string> behaviourName)
    : Path(ToLower(path)), Name(std::move(name)), BehaviourName(std::move(behaviourName)) {}

// "UI/Shop|ShopPanel" gives the path "ui/shop", the name "ShopPanel" and no script name. Parts
// after the third are ignored.
PanelDescriptor PanelDescriptor::Parse(std::string_view address) {
  const auto parts = Split(address, '|');
  PanelDescriptor descriptor(parts[0], parts.size() > 1 ? parts[1] : "");
  if (parts.size() > 2) descriptor.BehaviourName = parts[2];
  return descriptor;
}

}  // namespace RQFrame
