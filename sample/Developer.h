#pragma once

namespace Sample {

/// Switches the debug overlay on, which a tap on the screen's top left corner then opens, and adds the game's items.
void InstallDeveloperTools();

}  // namespace Sample
