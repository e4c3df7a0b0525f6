#pragma once

#include <string>

namespace RQFrame {

/// Stopwatches on real time: one without a name, and any number by name. One thread at a time.
struct TimeSample {
  static void SimpleStart();
  /// The seconds since `SimpleStart`.
  static float SimpleStop();

  static void Start(const std::string& sample_name);
  /// Logs the seconds since `Start`. The watch runs on.
  static void Stop(const std::string& sample_name);
};

}  // namespace RQFrame
