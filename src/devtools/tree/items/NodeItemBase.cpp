/*
 * Registers the common base of the row tools, without fields.
 */
#include "devtools/tree/items/NodeItemBase.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(NodeItemBase, Component);

}  // namespace RQFrame
