/*
 * Loops through a list of sprites on the object's image, one step each time the interval has
 * passed.
 */
#include "widgets/animation/SequenceFrameAnim.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/loop/Time.h"

namespace RQFrame {

RQ_CLASS(SequenceFrameAnim, Component)
    .Field("spritesList", &SequenceFrameAnim::spritesList)
    .Field("stepInterval", &SequenceFrameAnim::stepInterval)
    .Property("curFrame", &SequenceFrameAnim::curFrame)
    .Method("Reset", &SequenceFrameAnim::Reset)
    .Method("Play", &SequenceFrameAnim::Play);

void SequenceFrameAnim::OnCreated() {
  if (spritesList.empty()) EngineLog::Error("没有添加序列帧！！！");
}

// Touches only the counters; the image keeps its sprite until the next `Play`.
void SequenceFrameAnim::Reset() {
  frame_ = 0;
  elapsed_ = 0.0f;
}

void SequenceFrameAnim::OnFrame() {
  elapsed_ += Time::Delta();
  if (elapsed_ <= stepInterval) return;
  // The excess is dropped, so a long frame still advances by a single sprite.
  elapsed_ = 0.0f;
  Play(frame_ + 1);
}

void SequenceFrameAnim::Play(int iFrame) {
  if (iFrame < 0) throw OutOfRangeError("a frame's index cannot be negative");
  const auto image = GetComponent<Image>();
  if (!image || spritesList.empty()) return;
  // An index past the end restarts the loop: with four sprites, 4 shows sprite 0.
  frame_ = iFrame < std::ssize(spritesList) ? iFrame : 0;
  image->SetSprite(spritesList[frame_]);
}

}  // namespace RQFrame
