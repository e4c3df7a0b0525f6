/*
 * Answers a click through the delegate's functions; a living clip rules out the bank event, even
 * when no clip function is installed.
 */
#include "audio/ClickAudioPlay.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(ClickAudioPlay, AudioTrigger).Method("ClickPlayAudioSource", &ClickAudioPlay::ClickPlayAudioSource);

void ClickAudioPlay::ClickPlayAudioSource() {
  if (!IsAlive(audioClip)) {
    PostBankEvent(false);
  } else if (const auto& play = RQPluginAudioPlayDelegate::PlayAudioClipFunc) {
    IgnoreFaults([&] { play(audioClip, RQAudioPlayManagerType::ONCE, false, nullptr); });
  }
}

}  // namespace RQFrame
