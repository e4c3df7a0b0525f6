/*
 * Instant actions whose single update calls the virtual `Execute`. Each override replaces the
 * base's `catch` along with its call, and hands over the node, the stored value or both.
 */
#include "actions/callbacks/CCCallFunc.h"

#include "actions/nodes/CCNode.h"
#include "foundation/log/Log.h"

namespace RQAction {
namespace {

// Spares `Shared` a null node: the callback then gets an empty pointer.
std::shared_ptr<CCNode> SharedOrNull(CCNode* node) { return node ? Shared(node) : nullptr; }

}  // namespace

void CCCallFunc::Execute() {
  try {
    if (callback_) callback_();
  } catch (...) {
    Log::CurrentException("");
  }
}

bool CCCallFuncN::InitWithTarget(Callback callback) {
  callback_ = std::move(callback);
  return true;
}

void CCCallFuncN::Execute() {
  if (callback_) callback_(SharedOrNull(Target()));
}

bool CCCallFuncND::InitWithTarget(Callback callback, Value data) {
  // Fills this class's own `callback_`; those of the same name in the base classes stay null.
  callback_ = std::move(callback);
  data_ = std::move(data);
  return true;
}

void CCCallFuncND::Execute() {
  if (callback_) callback_(SharedOrNull(Target()), data_);
}

bool CCCallFuncO::InitWithTarget(Callback callback, Value object) {
  callback_ = std::move(callback);
  Object = std::move(object);
  return true;
}

void CCCallFuncO::Execute() {
  if (callback_) callback_(Object);
}

}  // namespace RQAction
