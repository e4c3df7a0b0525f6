#pragma once

#include <string>
#include <vector>

#include "devtools/overlay/DebugCanvas.h"
#include "engine/graphics/drawing/MeshRenderer.h"

// The developer tools, from the checkout's own templates.

namespace Testing {

/// The overlay as the first scene has it: inactive, and named "DebugCanvas". Adds an event system if there is none.
Engine::Handle<RQFrame::DebugCanvas> MakeDebugOverlay(Engine::Handle<Engine::Transform> parent = nullptr);
/// An open overlay whose items have started.
Engine::Handle<RQFrame::DebugCanvas> OpenDebugOverlay();
/// A scene inspector that has listed the roots.
Engine::Handle<Engine::SceneObject> OpenSceneInspector();

/// A lit cube in front of a camera that is at the origin.
Engine::Handle<Engine::MeshRenderer> SpawnCube(std::string name, Engine::Handle<Engine::Transform> parent = nullptr);

/// Of the active children, in order.
std::vector<std::string> ActiveChildNames(Engine::Handle<Engine::Transform> parent);

}  // namespace Testing
