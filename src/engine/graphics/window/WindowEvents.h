#pragma once

#include "engine/app/Screen.h"

union SDL_Event;

namespace Engine {

/// Hands an event of a window of that size on to `InputSource` or `Application`, with positions in screen pixels.
void ForwardWindowEvent(const SDL_Event& event, Resolution window_size);

}  // namespace Engine
