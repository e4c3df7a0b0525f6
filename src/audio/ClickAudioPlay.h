#pragma once

#include "audio/AudioTrigger.h"
#include "engine/ui/events/EventHandlers.h"

namespace RQFrame {

/// Plays its clip, or else its bank event, on every click. It makes no use of the address.
class ClickAudioPlay : public AudioTrigger, public IPointerClickHandler {
 public:
  void ClickPlayAudioSource();

  void OnPointerClick(const PointerEventData&) override { ClickPlayAudioSource(); }
};

}  // namespace RQFrame
