/*
 * Looks up actions by type in one process-wide map; a type without an entry gives a null action.
 */
#include "devtools/overlay/DebugActionMgr.h"

#include "base/ProcessWide.h"

namespace RQFrame {

DebugActionMgr* DebugActionMgr::getInstance() { return &ProcessWide<DebugActionMgr>(); }

Action DebugActionMgr::getAction(ACTION_TYPE type) const {
  const auto found = actions_.find(type);
  return found == actions_.end() ? nullptr : found->second;
}

}  // namespace RQFrame
