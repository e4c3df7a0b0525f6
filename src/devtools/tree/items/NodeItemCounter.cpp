/*
 * Gathers the ids of things found under the target in a set, frame after frame, and shows the size
 * of that set below the label. OnFrame runs the subclass's CountIn, which hands its finds to
 * Count; switching the toggle off empties the set and restores the bare label.
 */
#include "devtools/tree/items/NodeItemCounter.h"

#include "base/reflection/Register.h"
#include "devtools/overlay/DebugGUI.h"
#include "devtools/profilers/CanvasMaterials.h"

namespace RQFrame {

RQ_CLASS(NodeItemCounter, NodeItemBase).Field("tog", &NodeItemCounter::tog).Field("info", &NodeItemCounter::info);
RQ_CLASS(TreeItemSceneObjectSt, NodeItemCounter);
RQ_CLASS(TreeItemRenderSt, NodeItemCounter);
RQ_CLASS(TreeItemCanvasRenderSt, NodeItemCounter);

void NodeItemCounter::Count(Handle<EngineObject> thing) {
  // The set drops repeats: a material shared by ten renderers, or met again in the next frame,
  // still adds one.
  if (thing) seen_.insert(thing.Id());
}

void NodeItemCounter::OnStarted() {
  // Read before the first figure is written, since later texts are built from this label and not
  // from the text on show.
  label_ = info->GetText();
  tog->ValueChanged += Bind(this, &NodeItemCounter::Switch);
}

void NodeItemCounter::OnFrame() {
  if (!tog->IsOn() || !Target()) return;
  CountIn(*Target());
  info->SetText(label_ + "\n" + DebugGUI::NumberToString(std::ssize(seen_)));
}

void NodeItemCounter::Switch(bool on) {
  if (on) return;
  seen_.clear();
  info->SetText(label_);
}

void TreeItemSceneObjectSt::CountIn(const SceneObject& target) {
  for (const auto& node : target.GetComponentsInChildren<Transform>()) Count(node->GetSceneObject());
}

bool TreeItemRenderSt::checkEnable(Handle<SceneObject> target) const { return Has<Renderer>(target); }

void TreeItemRenderSt::CountIn(const SceneObject& target) {
  for (const auto& renderer : target.GetComponentsInChildren<Renderer>()) {
    // Materials counted while a renderer was visible stay in the set after it is hidden.
    if (!renderer->IsVisible()) continue;
    for (const auto& material : renderer->SharedMaterials()) Count(material);
  }
}

bool TreeItemCanvasRenderSt::checkEnable(Handle<SceneObject> target) const { return Has<CanvasRenderer>(target); }

void TreeItemCanvasRenderSt::CountIn(const SceneObject& target) {
  for (const auto& renderer : target.GetComponentsInChildren<CanvasRenderer>()) {
    for (const auto& material : CanvasMaterials::Of(*renderer)) Count(material);
  }
}

}  // namespace RQFrame
