#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The process's one list of callbacks for every frame. It runs only while there is a `TimeCount`. Main thread only.
class TimeCountActionMgr {
 public:
  static TimeCountActionMgr* getInstance();

  /// A callback that is in the list already is not added again.
  void addAction(Action action);
  void removeAction(const Action& action);

  /// Calls them in order, by position: one that is added meanwhile runs in this pass, and when one removes itself the
  /// next misses its turn. An exception ends the pass.
  void execute();

 private:
  std::vector<Action> actions_;
};

/// Runs that list once a frame. Two of these run it twice.
class TimeCount : public Component {
 protected:
  void OnFrame() override { TimeCountActionMgr::getInstance()->execute(); }
};

}  // namespace RQFrame
