#pragma once

#include "engine/bundles/BundleFormat.h"

namespace RQTool {

/// The bundle from which the client takes the game's code: the signed image, and the blocks that its loader expects.
Engine::BundleContents ModuleBundle(Engine::Bytes signed_image);

}  // namespace RQTool
