#include "foundation/time/CustomTimeManager.h"

#include <limits>

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {
namespace {

constexpr float kMaxScale = 3.0f;
constexpr float kPausedScale = 0.001f;
constexpr float kRecoverySeconds = 0.3f;

float ClampScale(float scale) { return std::clamp(scale, 0.0f, kMaxScale); }

bool IsInstant(float time) { return time < 8 * std::numeric_limits<float>::denorm_min(); }

}  // namespace

RQ_CLASS(CustomTimeManager, ServiceBehaviour)
    .Property("Scale", &CustomTimeManager::Scale, &CustomTimeManager::SetScale)
    .Transient()
    .Property("IsPaused", &CustomTimeManager::IsPaused)
    .Property("IsFading", &CustomTimeManager::IsFading)
    .Property("WillPause", &CustomTimeManager::WillPause);

Steps CustomTimeManager::BindService() {
  Services::AddService<CustomTimeManager>(this);
  co_return;
}

void CustomTimeManager::OnStarted() {
  ServiceBehaviour::OnStarted();
  SetScale(Time::Scale());
  StartRoutine(UpdateDeltaTime());
}

void CustomTimeManager::SetScale(float scale) {
  scale = ClampScale(scale);
  Time::SetScale(scale);
  unsnapped_scale_ = scale;
  is_paused_ = scale <= kPausedScale;
  scale_ = is_paused_ ? 0.0f : scale;
  if (is_paused_) will_pause_ = false;
}

void CustomTimeManager::Pause(float time) {
  if (IsInstant(time)) {
    StopStepper();
    SetScale(0.0f);
  } else {
    will_pause_ = true;
    FadeTo(0.0f, time);
  }
}

void CustomTimeManager::Play(float time, float scale) {
  will_pause_ = false;
  if (IsInstant(time)) {
    StopStepper();
    SetScale(scale);
  } else {
    FadeTo(scale, time);
  }
  StopRoutine(recovery_);
}

void CustomTimeManager::TogglePause(float time, float playScale) {
  if (will_pause_ || is_paused_) {
    Play(time, playScale);
  } else {
    Pause(time);
  }
}

void CustomTimeManager::FadeTo(float scale, float time) {
  if (IsInstant(time)) throw OutOfRangeError("a fade must take some time");
  StopStepper();
  fade_ = StartRoutine(Fade(ClampScale(scale), time));
}

void CustomTimeManager::AutoPlay(float time, float scale, float scaleDuration) {
  Play(time, scale);
  recovery_ = StartRoutine(RecoverAfter(time + scaleDuration));
}

Steps CustomTimeManager::UpdateDeltaTime() {
  for (double last_time = 0.0;;) {
    const double now = Time::RealNow();
    delta_time_ = static_cast<float>(now - std::exchange(last_time, now));
    co_yield nullptr;
  }
}

Steps CustomTimeManager::Fade(float target, float time) {
  const bool rises = target > scale_;
  const float rate = (target - scale_) / time;
  unsnapped_scale_ = scale_;
  is_fading_ = true;

  for (bool reached = false; !reached;) {
    SetScale(unsnapped_scale_ + rate * delta_time_);
    reached = rises ? unsnapped_scale_ >= target : scale_ <= target;
    co_yield nullptr;
  }
  SetScale(target);
  is_fading_ = will_pause_ = false;
}

Steps CustomTimeManager::RecoverAfter(float seconds) {
  co_yield WaitForUnscaledSeconds(seconds);
  FadeTo(1.0f, kRecoverySeconds);
}

void CustomTimeManager::StopStepper() {
  StopRoutine(fade_);
  is_fading_ = false;
}

}  // namespace RQFrame
