#pragma once

#include <memory>
#include <string>

#include "audio/RQPluginAudioPlayDelegate.h"

namespace RQFrame {

/// The base of the components that name a sound in a template and play it through `RQPluginAudioPlayDelegate`.
class AudioTrigger : public Component {
 public:
  /// Comes before an address or a bank event.
  std::shared_ptr<AudioClip> audioClip;

  // An event of the outside sound engine. It needs a bank and a name.
  std::string bankName;
  std::string str_wise_eventName;
  std::string str_wwise_stateGroup;
  std::string str_wwise_state;

  /// A bundle path and an asset name joined by "|".
  std::string audioResBundlePath;

 protected:
  AudioTrigger() = default;

  /// False when no event is named.
  bool PostBankEvent(bool is_back_ground);

  /// A fault in the game's clip functions must not disturb the click or the frame that set them off.
  static void IgnoreFaults(const auto& work) {
    try {
      work();
    } catch (...) {
    }
  }
};

}  // namespace RQFrame
