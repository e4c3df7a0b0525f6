/*
 * Chooses between two target frame rates each frame by the time since the last input. `Apply` is
 * the one place that sets the engine's rate and remembers it, so `OnFrame` can tell whether a
 * change is due.
 */
#include "widgets/input/AutoFrameRate.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"

namespace RQFrame {

RQ_CLASS(AutoFrameRate, Component).Field("InputMousePresent", &AutoFrameRate::InputMousePresent);

AutoFrameRate* AutoFrameRate::GetInstance() {
  auto& governor = ProcessWide<Handle<AutoFrameRate>>();
  // Also true once the component is gone, in which case a new one is made with the initial
  // settings.
  if (!governor) {
    const SystemManager* system = SystemManager::Instance();
    if (!system) throw InvalidOperationError("the frame-rate governor needs the system manager");
    governor = system->GetSceneObject()->AddComponent<AutoFrameRate>();
  }
  return governor.Get();
}

void AutoFrameRate::SetAutoFrameRate(int frameRateDefault, int frameRateHigh, float highDurationOfTouch) {
  default_rate_ = frameRateDefault;
  high_rate_ = frameRateHigh;
  high_seconds_ = highDurationOfTouch;
  InputMousePresent = Input::MousePresent();
  Log::InfoToFile(Concat("[AutoFrameRate] SetAutoFrameRate frameRateDefault:", default_rate_, " frameRateHigh:",
                         high_rate_, " highDurationOfTouch:", high_seconds_, " InputMousePresent:", InputMousePresent));
}

void AutoFrameRate::StopAndSetDefault() {
  SetEnabled(false);
  // Set directly, as `OnFrame` is not there to do it while the component is off.
  Apply(default_rate_);
}

void AutoFrameRate::StartUpdate(bool resetToDefault) {
  SetEnabled(true);
  if (resetToDefault) Apply(default_rate_);
}

void AutoFrameRate::OnFrame() {
  const double now = Time::RealNow();
  if (HasInput()) last_input_time_ = now;
  // With 5 seconds and the last input at 100, the high rate holds until just before 105. As the
  // last input starts at 0, the high rate also holds while the clock is below 5.
  const int wanted = now - last_input_time_ < high_seconds_ ? high_rate_ : default_rate_;
  if (wanted != applied_rate_) Apply(wanted);
}

// A finger counts for as long as it rests on the screen, a mouse button only as it goes down.
bool AutoFrameRate::HasInput() const {
  if (Input::TouchCount() > 0) return true;
  for (int button = 0; InputMousePresent && button < Input::kMouseButtonCount; ++button) {
    if (Input::GetMouseButtonDown(button)) return true;
  }
  return false;
}

void AutoFrameRate::Apply(int rate) {
  applied_rate_ = rate;
  FrameLoop::SetTargetFrameRate(rate);
}

}  // namespace RQFrame
