#pragma once

#include "audio/AudioTrigger.h"

namespace RQFrame {

/// Plays its sound once, `delayTime` seconds after it starts: the clip, else the address, else the bank event. While it
/// names none that it can play, it looks again each frame. Once disabled it stays silent until told to play again.
class AudioPlay : public AudioTrigger {
 public:
  bool isBackMusic = false;
  bool isLoop = false;
  float delayTime = 0.0f;

  /// The seconds still to wait.
  float deltaTime = 0.0f;
  bool Ended = false;

  void ReplayAudio();
  /// Plays another clip after `delay` seconds. Null is ignored.
  void PlayAudioClip(std::shared_ptr<AudioClip> clip, float delay);
  /// Stops the clip or the address; bank events run on.
  void StopAudioPlay();

 protected:
  void OnCreated() override { deltaTime = delayTime; }
  void OnStarted() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  /// False when there is nothing to play.
  bool StartSound();
  void StartClip();
  void StartAddress();
  bool HasValidAddress() const;
  RQAudioPlayManagerType Mode() const { return isLoop ? RQAudioPlayManagerType::LOOP : RQAudioPlayManagerType::ONCE; }
};

}  // namespace RQFrame
