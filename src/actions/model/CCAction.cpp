/*
 * Ties an action to its node through a weak handle, and runs the set-up hook after construction.
 */
#include "actions/model/CCAction.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {

CCAction::WeakNode::WeakNode(CCNode* node) : node_(node) {
  // Without a node life_ stays empty, which counts as expired, so Get returns null.
  if (node) life_ = node->weak_from_this();
}

CCNode& CCAction::RequiredTarget() const {
  if (!Target()) throw NullReferenceError(DottedName(typeid(*this)) + " has no target");
  return *Target();
}

void CCAction::OnConstructed() {
  // A copy already has its source's values; setting it up again could overwrite them.
  if (!is_copy_) InitFromArguments();
}

}  // namespace RQAction
