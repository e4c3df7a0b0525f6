#pragma once

#include <map>

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class ACTION_TYPE {
  ACTION_RECONNECTION,
  ACTION_SHOW_TEST_SETTING_DAILOG,
  ACTION_CheckObject,
  ACTION_CheckCache,
  ACTION_T1,
  ACTION_T2,
  ACTION_T3,
  ACTION_T4,
  ACTION_T5,
};

/// The test actions that the game puts behind the overlay's shortcut buttons. Main thread only.
class DebugActionMgr {
 public:
  static DebugActionMgr* getInstance();

  /// Replaces any earlier action of that type.
  void addAction(ACTION_TYPE type, Action action) { actions_[type] = std::move(action); }
  /// Null when there is none.
  Action getAction(ACTION_TYPE type) const;
  void ClearAction() { actions_.clear(); }

 private:
  std::map<ACTION_TYPE, Action> actions_;
};

}  // namespace RQFrame
