#pragma once

#include <memory>
#include <optional>
#include <string>

#include "download/fragments/ResumeFiles.h"
#include "download/routines/RoutineDownloadOrder.h"
#include "foundation/time/Timer.h"

namespace RQFrame {

/// One round of a download that requests all its fragments at once. It ends in one of three ways: with the file, with
/// an error, or by starting the next round for what short answers left open. Its requests keep it alive, so it goes
/// with their host. Main thread only.
class MultiRoutineDownload final : public Object {
 public:
  MultiRoutineDownload(RoutineDownloadOrder order, int32_t total_size);

  void Run();

 private:
  void StartProgressTimer();
  void RequestFlagments();
  void OnFlagmentEnded(const std::shared_ptr<DownFlagment>& flagment);
  void OnFlagmentFailed(const std::shared_ptr<DownFlagment>& flagment, const std::optional<std::string>& error);
  void Restart();
  void Finish();
  void Stop();

  RoutineDownloadOrder order_;
  int32_t total_size_;
  ResumeFiles files_;
  std::shared_ptr<FlagmentManager> table_;
  Handle<Timer> timer_;
  // Handed from round to round.
  int32_t most_downloaded_ = 0;
  int fruitless_restarts_ = 0;
};

}  // namespace RQFrame
