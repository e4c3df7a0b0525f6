#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "audio/RQAudioPlayManagerType.h"
#include "audio/WwisePlayBankData.h"
#include "engine/audio/AudioSource.h"

namespace RQFrame {

/// The functions through which the framework's components make sound. Each is null, and is then skipped, until the game
/// installs it: as a rule it forwards the first seven to `RQAudioPlayManager` and the last two to its sound engine.
/// A path is a bundle path and an asset name joined by "|". Main thread only.
struct RQPluginAudioPlayDelegate {
  using Clip = const std::shared_ptr<AudioClip>&;
  using Path = const std::string&;
  using FinishCallback = Delegate<void(Handle<AudioSource> source)>;

  static inline Delegate<void(Path)> PreLoadAudioClipFunc;
  static inline Delegate<void(Clip)> StopAudioFuncByClip;
  static inline Delegate<void(Path)> StopAudioFuncByName;
  static inline Delegate<void(Clip, RQAudioPlayManagerType)> PlayAudioClipBackMusicFunc;
  static inline Delegate<uint32_t(Clip, RQAudioPlayManagerType, bool isBackMusic, FinishCallback)> PlayAudioClipFunc;
  static inline Delegate<void(Path, RQAudioPlayManagerType)> PlayAssetBackMusicFunc;
  static inline Delegate<uint32_t(Path, RQAudioPlayManagerType, bool isBackMusic, FinishCallback)> PlayAssetAudioFunc;

  static inline Delegate<void(WwisePlayBankData)> PlayWwiseBankFunc;
  static inline Delegate<void(uint32_t playingId)> StopPlayWwiseBankFunc;
};

}  // namespace RQFrame
