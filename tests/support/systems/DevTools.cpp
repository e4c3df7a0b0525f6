/*
 * Places the developer tools and simple scene objects from JSON templates for tests. Both tools
 * come through PlaceTool, which first sees to an event system; the Open functions then run frames
 * so that what they return has already started.
 */
#include "support/systems/DevTools.h"

#include "engine/ui/events/EventSystem.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace Testing {

using namespace RQFrame;

namespace {

Handle<SceneObject> PlaceTool(const std::string& name, Handle<Transform> parent) {
  // The event system is kept across scene loads, so later calls find it and add no second one.
  if (!EventSystem::Current()) Scene::KeepAcrossLoads(Spawn<EventSystem>("EventSystem")->GetSceneObject());
  // The name "DebugCanvas" gives the template {"use": "@builtin/DevTools/DebugCanvas"}.
  const auto tool = InstantiateJson(R"({"use": "@builtin/DevTools/)" + name + R"("})", parent);
  tool->SetName(name);
  return tool;
}

}  // namespace

Handle<DebugCanvas> MakeDebugOverlay(Handle<Transform> parent) {
  return PlaceTool("DebugCanvas", parent)->GetComponent<DebugCanvas>();
}

Handle<DebugCanvas> OpenDebugOverlay() {
  const auto overlay = MakeDebugOverlay();
  // The order matters: the overlay is activated and gets a frame before it is switched open, and
  // the second frame lets its items start.
  overlay->GetSceneObject()->SetActive(true);
  RunFrames();
  overlay->doSwitch();
  RunFrames();
  return overlay;
}

Handle<SceneObject> OpenSceneInspector() {
  const auto panel = PlaceTool("SceneInspectorPanel", nullptr);
  RunFrames();
  return panel;
}

Handle<MeshRenderer> SpawnCube(std::string name, Handle<Transform> parent) {
  const auto cube = InstantiateJson(R"({"position": [0, 0, 4], "rotation": [25, 35, 0],
    "MeshHolder": {"SharedMesh": "@engine/Cube"}, "MeshRenderer": {"SharedMaterial": "@engine/Materials/Lit"}})",
                                    parent);
  cube->SetName(std::move(name));
  return cube->GetComponent<MeshRenderer>();
}

std::vector<std::string> ActiveChildNames(Handle<Transform> parent) {
  std::vector<std::string> names;
  for (const auto& child : parent->ChildObjects()) {
    if (child->ActiveSelf()) names.push_back(child->Name());
  }
  return names;
}

}  // namespace Testing
