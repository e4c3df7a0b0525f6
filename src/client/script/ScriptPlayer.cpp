#include "client/script/ScriptPlayer.h"

#include "client/script/ShownNodes.h"
#include "engine/app/Application.h"
#include "engine/input/InputSource.h"
#include "engine/loop/Time.h"

namespace RQFrame {
namespace {

constexpr int kFinger = 0;
constexpr int kFramesOfADrag = 8;

/// Waits until the game has seen all input so far.
Steps Deliver() {
  do co_yield nullptr;
  while (InputSource::HasPendingEvents());
}

/// A tap, when the offset is zero.
Steps Stroke(Vector2 from, Vector2 offset) {
  InputSource::BeginTouch(kFinger, from);
  co_yield Deliver();
  for (int frame = 1; offset != Vector2() && frame <= kFramesOfADrag; ++frame) {
    InputSource::MoveTouch(kFinger, from + offset * (static_cast<float>(frame) / kFramesOfADrag));
    co_yield Deliver();
  }
  InputSource::EndTouch(kFinger);
  co_yield Deliver();
}

}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script, TakePicture take_picture)
    : script_(std::move(script)), take_picture_(std::move(take_picture)), routine_(Routine::StartRoutine(Play())) {}

Steps ScriptPlayer::Play() {
  for (; CurrentStep() && !Application::IsQuitRequested(); ++next_) co_yield Perform(*CurrentStep());
}

Steps ScriptPlayer::Perform(ScriptStep step) {
  using enum ScriptStep::Verb;
  switch (step.Does) {
    case Wait:
    case Gone:
      co_yield WaitUntil([&step] { return ShownNodes::IsShown(step.Node) == (step.Does == Wait); });
      break;
    case Tap:
    case Drag:
      co_yield Touch(step.Node, step.Offset);
      break;
    case Accept:
      to_accept_.push_back(step);
      break;
    case Key:
      InputSource::PressKey(step.Key);
      InputSource::ReleaseKey(step.Key);
      co_yield Deliver();
      break;
    case Type:
      InputSource::Type(step.Text);
      co_yield Deliver();
      break;
    case Pause:
      co_yield WaitUntil([end = Time::UnscaledNow() + step.Seconds] { return Time::UnscaledNow() >= end; });
      break;
    case Shot:
      take_picture_(step.Text);
      break;
    case Quit:
      Application::Quit();
      break;
  }
}

Steps ScriptPlayer::WaitUntil(std::function<bool()> is_done) {
  while (!is_done()) co_yield Idle();
}

Steps ScriptPlayer::Idle() {
  const auto come = std::ranges::find_if(
      to_accept_, [](const ScriptStep& step) { return ShownNodes::ReachablePoint(step.Node).has_value(); });
  if (come != to_accept_.end()) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the entry is erased
    const ScriptStep step = *come;
    to_accept_.erase(come);
    if (!step.Text.empty()) take_picture_(step.Text);
    co_yield Touch(step.Node, {});
  }
  co_yield nullptr;
}

Steps ScriptPlayer::Touch(std::string node, Vector2 offset) {
  // Something that is still sliding in would be gone from under the finger.
  std::optional<Vector2> point = ShownNodes::ReachablePoint(node);
  for (std::optional<Vector2> before; !point || point != before;) {
    co_yield Idle();
    before = std::exchange(point, ShownNodes::ReachablePoint(node));
  }
  co_yield Stroke(*point, offset);
}

}  // namespace RQFrame
