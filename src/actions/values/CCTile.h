#pragma once

#include "actions/values/CCPoint.h"
#include "actions/values/Vertices.h"

namespace RQAction {

/// One tile of a grid effect, for the game's own actions.
struct CCTile {
  CCGridSize Delta;
  CCPoint Position;
  CCPoint StartPosition;
};

}  // namespace RQAction
