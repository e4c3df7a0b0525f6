#include "client/script/ShownNodes.h"

#include "base/text/Text.h"
#include "devtools/overlay/NoBlockPointerHandler.h"
#include "engine/app/Screen.h"
#include "engine/ui/Running.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/events/EventSystem.h"

namespace RQFrame {
namespace {

using Nodes = std::vector<Handle<Transform>>;

bool IsHidden(const SceneObject& object) {
  const auto* group = FindRunning<CanvasGroup>(object);
  return !object.ActiveInHierarchy() || (group && group->Alpha() == 0.0f);
}

void Collect(Handle<Transform> node, std::span<const std::string> names, Nodes& found) {
  if (IsHidden(*node->GetSceneObject())) return;
  if (node->Name() == names.front() || node->Name() == names.front() + "(Clone)") {
    if (names.size() == 1) {
      found.push_back(node);
    } else {
      names = names.subspan(1);
    }
  }
  for (const auto& child : node->Children()) Collect(child, names, found);
}

Nodes FindAll(std::string_view path) {
  const std::vector<std::string> names = Split(path, '/');
  Nodes found;
  for (const auto& root : Scene::AllRoots()) Collect(root->GetTransform(), names, found);
  return found;
}

/// A label is reached through the button that it lies on, and a list through its rows.
bool Reaches(Vector2 point, Handle<Transform> node) {
  if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point)) return false;
  if (node->GetComponent<NoBlockPointerHandler>()) return true;  // no cast finds it, and nothing can cover it
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(PointerEventData(point), hits);
  if (hits.empty()) return false;
  const auto topmost = hits.front().Target->GetTransform();
  return topmost->IsChildOf(node) || node->IsChildOf(topmost);
}

}  // namespace

bool ShownNodes::IsShown(std::string_view path) { return !FindAll(path).empty(); }

std::optional<Vector2> ShownNodes::ReachablePoint(std::string_view path) {
  for (const auto& node : FindAll(path)) {
    const Vector2 point = RectUtility::CenterOnScreen(node);
    if (Reaches(point, node)) return point;
  }
  return std::nullopt;
}

}  // namespace RQFrame
