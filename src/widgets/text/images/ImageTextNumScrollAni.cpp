/*
 * Runs in two stages: a routine waits out the delay, removes the canvas group and sets `target_`
 * and `start_time_`, and then `OnFrame` feeds growing numbers to `ImageText::SetValue` until the
 * duration has passed. An empty `target_` means that no count is under way.
 */
#include "widgets/text/images/ImageTextNumScrollAni.h"

#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "engine/loop/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace RQFrame {

RQ_CLASS(ImageTextNumScrollAni, Component)
    .Field("delay", &ImageTextNumScrollAni::delay)
    .Field("duration", &ImageTextNumScrollAni::duration);

void ImageTextNumScrollAni::OnStarted() {
  digits_ = GetComponent<ImageText>();
  if (!digits_) return;
  if (!GetComponent<CanvasGroup>()) GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
  StartRoutine(ShowAfterDelay());
}

void ImageTextNumScrollAni::OnFrame() {
  if (!target_ || !digits_) return;
  const double elapsed = Time::RealNow() - start_time_;
  const bool is_over = elapsed >= duration;
  // With a target of 200 and a duration of 2, half a second shows 50. A duration of zero is over
  // at once, so the division is not reached.
  digits_->SetValue(NumberText(is_over ? *target_ : TruncateToInt(elapsed / duration * *target_)));
  if (is_over) target_.reset();
}

Steps ImageTextNumScrollAni::ShowAfterDelay() {
  co_yield WaitForSeconds(delay);
  if (!digits_) co_return;
  Destroy(GetComponent<CanvasGroup>());
  target_ = TryParse<int>(digits_->value().value_or(""));
  start_time_ = Time::RealNow();
}

}  // namespace RQFrame
