/*
 * Measures real time between a start and a stop, and logs the results of named watches. The start
 * times live in one process-wide StartTimes, where starting a name again overwrites its earlier
 * time.
 */
#include "foundation/log/TimeSample.h"

#include <unordered_map>

#include "base/ProcessWide.h"
#include "engine/loop/Time.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

struct StartTimes {
  double Simple = 0;
  std::unordered_map<std::string, double> ByName;
};

// Subtracts as doubles and narrows only the difference, which keeps short spans precise when the
// clock's value is large.
float SecondsSince(double start) { return static_cast<float>(Time::RealNow() - start); }

}  // namespace

void TimeSample::SimpleStart() { ProcessWide<StartTimes>().Simple = Time::RealNow(); }

float TimeSample::SimpleStop() { return SecondsSince(ProcessWide<StartTimes>().Simple); }

void TimeSample::Start(const std::string& sample_name) {
  ProcessWide<StartTimes>().ByName[sample_name] = Time::RealNow();
}

void TimeSample::Stop(const std::string& sample_name) {
  const auto& starts = ProcessWide<StartTimes>().ByName;
  const auto start = starts.find(sample_name);
  if (start == starts.end()) return Log::InfoToFile("<color=red>miss stop match: " + sample_name + "</color>");
  Log::InfoToFile(Format("<color=yellow>[{0}] consumed time: {1} </color>", sample_name, SecondsSince(start->second)));
}

}  // namespace RQFrame
