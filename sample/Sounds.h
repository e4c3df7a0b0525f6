#pragma once

#include <string_view>

namespace Sample {

/// Makes the game's one sound player, and gives the buttons their click.
void InstallSounds();

/// By its name in the sound bundle, which is fetched when it is first needed.
void PlaySound(std::string_view name);
void PlayMusic();
void StopMusic();

}  // namespace Sample
