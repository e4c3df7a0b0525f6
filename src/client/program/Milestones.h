#pragma once

#include <cstdint>
#include <vector>

#include "client/program/Console.h"

namespace RQFrame {

/// Watches the game from outside and says how far it has come: each step of the start-up, the first sound that is
/// mixed, and every stage and pop-up that is shown. Main thread only.
class Milestones {
 public:
  explicit Milestones(const Console& console);

  /// Says what has been reached since the last call. When nothing has, it allocates nothing.
  void ReportNew();

 private:
  struct Milestone {
    bool (*IsReached)();
    std::string (*News)();
  };

  void ReportStage();
  void ReportPopUp();

  const Console& console_;
  std::vector<Milestone> ahead_;
  uint64_t last_stage_ = 0;
  int64_t newest_pop_up_ = 0;
};

}  // namespace RQFrame
