/*
 * Runs the splash screen: the logo's minimum time, a loading animation that fades in, and the
 * closing. A request to close is only noted in a process-wide record, which OnFrame checks each
 * frame until the logo has been up long enough. The loading animation moves from Hidden through
 * FadingIn to Shown, and its two timed steps share one deadline.
 */
#include "ui/splash/SplashBehaviour.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/loop/Time.h"

namespace Splash {

using namespace Engine;

namespace {

constexpr double kSecondsBeforeLoading = 1.5;
constexpr double kFadeSeconds = 0.3;

struct Closing {
  bool IsRequested = false;
  bool IsDone = false;
  Action Callback;
};

Color WhiteWithAlpha(double alpha) { return {1.0f, 1.0f, 1.0f, static_cast<float>(alpha)}; }

}  // namespace

RQ_CLASS(SplashBehaviour, Component)
    .Field("AppLogo", &SplashBehaviour::AppLogo)
    .Field("audioSource", &SplashBehaviour::audioSource)
    .Field("Duration_ShownAppLogo", &SplashBehaviour::Duration_ShownAppLogo);

void SplashBehaviour::RequestDispose(Action disposeCB) {
  Closing& closing = ProcessWide<Closing>();
  closing.Callback = std::move(disposeCB);
  closing.IsRequested = true;
}

void SplashBehaviour::Dispose() {
  EngineLog::Info("[SplashBehaviour] Dispose");
  Closing& closing = ProcessWide<Closing>();
  // Only the first call gets past this, and IsDone is not reset here.
  if (std::exchange(closing.IsDone, true)) return;
  if (const auto splash = SceneObject::FindWithTag(kTag)) {
    splash->SetActive(false);
    Destroy(splash);
  }
  // Taken out of the record before it runs, so it is released afterwards. It runs even when no
  // splash object was found.
  if (const Action callback = std::exchange(closing.Callback, nullptr)) callback();
}

bool SplashBehaviour::IsDisposed() { return ProcessWide<Closing>().IsDone; }

void SplashBehaviour::OnCreated() {
  Scene::KeepAcrossLoads(GetSceneObject());
  if (audioSource) audioSource->SetEnabled(false);
}

void SplashBehaviour::OnStarted() {
  start_show_time_ = Time::RealNow();
  EngineLog::Info("[SplashBehaviour] isShownCompanyLogo");
  if (const auto node = GetTransform()->Find("Splash/loading")) {
    loading_skeleton_ = node->GetComponent<SkeletonGraphic>();
    node->GetSceneObject()->SetActive(false);
  }
}

void SplashBehaviour::OnFrame() {
  Closing& closing = ProcessWide<Closing>();
  // With a duration of 2, a request at 0.5 seconds waits until more than 2 have passed, while one
  // at 5 is served on the next frame. Until then the loading animation carries on below.
  if (closing.IsRequested && Time::RealNow() - start_show_time_ > Duration_ShownAppLogo) {
    closing.IsRequested = false;
    Dispose();
  } else if (loading_skeleton_ && loading_ == Loading::Hidden) {
    ShowLoadingWhenDue();
  } else if (loading_skeleton_ && loading_ == Loading::FadingIn) {
    FadeLoadingIn();
  }
}

void SplashBehaviour::ShowLoadingWhenDue() {
  if (Remaining(kSecondsBeforeLoading) > 0.0) return;
  loading_ = Loading::FadingIn;
  // Without this the fade would inherit the expired deadline and end in its first frame.
  deadline_.reset();
  loading_skeleton_->GetSceneObject()->SetActive(true);
  loading_skeleton_->SetAnimation(0, "animation", true);
  loading_skeleton_->SetColor(WhiteWithAlpha(0.0));
}

void SplashBehaviour::FadeLoadingIn() {
  const double remaining = Remaining(kFadeSeconds);
  // With 0.15 of the 0.3 seconds left the alpha is 0.5; the clamp holds it at 1 when a frame
  // overshoots.
  loading_skeleton_->SetColor(WhiteWithAlpha(std::clamp(1.0 - remaining / kFadeSeconds, 0.0, 1.0)));
  if (remaining <= 0.0) loading_ = Loading::Shown;
}

double SplashBehaviour::Remaining(double span) {
  // The first call after a reset starts the clock; later calls ignore the span and measure against
  // the stored deadline.
  if (!deadline_) deadline_ = Time::UnscaledNow() + span;
  return *deadline_ - Time::UnscaledNow();
}

}  // namespace Splash
