#include "devtools/frames/DebugFrame.h"

#include "base/ProcessWide.h"
#include "devtools/frames/FrameBudget.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

struct FrameRecords : OrderedMap<int, int> {};

}  // namespace

void DebugFrame::CheckFrame() {
  const float excess = FrameBudget::Excess();
  if (excess > lagFrameTime) Log::InfoToFile(Format("[严重卡顿] {0}ms", FrameBudget::WholeMilliseconds(excess)));
}

OrderedMap<int, int>& DebugFrame::Records() { return ProcessWide<FrameRecords>(); }

void DebugFrame::SaveToFile() {
  for (const auto& [frame, milliseconds] : Records()) {
    Log::InfoToFile(Format("Frame:{0}  Time:{1}ms", frame, milliseconds));
  }
}

}  // namespace RQFrame
