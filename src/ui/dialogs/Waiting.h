#pragma once

#include <string>

#include "ui/popups/PopLayout.h"

namespace RQFrame {

/// The one waiting indicator, a modal pop-up on the system's stack. Overlapping operations count it up and down: the
/// first request opens it and the last release closes it. Main thread only.
class Waiting : public PopLayout {
 public:
  /// A time-out, in seconds, for callers without one of their own.
  static constexpr float MAX_WAIT = 16.0f;

  static inline std::string s_resBundle = "prefab/common/loading_p.quab";
  static inline std::string s_resName = "loading_p";
  /// Runs at each time-out, before the release.
  static inline Action overtimeCallback;

  /// One more request. The indicator stays transparent for `delayTime` seconds after it has loaded, so that quick work
  /// shows nothing. After `duration` seconds one request is released, even if this one has been already.
  static void NotifyShow(float delayTime, float duration);
  /// One request fewer.
  static void NotifyDispose();
  /// Closes an open indicator, and forgets every request and time-out.
  static void ForceDispose();
  static bool HasWaiting();

 protected:
  Waiting();

 private:
  static void Open();
  static void OnLoaded();
};

}  // namespace RQFrame
