/*
 * Registers the sound fields that the audio components share, and turns the bank fields into one
 * request to the installed bank function.
 */
#include "audio/AudioTrigger.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(AudioTrigger, Component)
    .Field("audioClip", &AudioTrigger::audioClip)
    .Field("bankName", &AudioTrigger::bankName)
    .Field("str_wise_eventName", &AudioTrigger::str_wise_eventName)
    .Field("str_wwise_stateGroup", &AudioTrigger::str_wwise_stateGroup)
    .Field("str_wwise_state", &AudioTrigger::str_wwise_state)
    .Field("audioResBundlePath", &AudioTrigger::audioResBundlePath);

bool AudioTrigger::PostBankEvent(bool is_back_ground) {
  // The state group and the state may be empty.
  if (bankName.empty() || str_wise_eventName.empty()) return false;
  if (const auto& post = RQPluginAudioPlayDelegate::PlayWwiseBankFunc) {
    post({.sceneObject = GetSceneObject(),
          .wwise_bankName = bankName,
          .wwise_eventName = str_wise_eventName,
          .wwise_stateGroup = str_wwise_stateGroup,
          .wwise_state = str_wwise_state,
          .isBackGround = is_back_ground});
  }
  // True also when no function is installed; `AudioPlay` would otherwise try again each frame.
  return true;
}

}  // namespace RQFrame
