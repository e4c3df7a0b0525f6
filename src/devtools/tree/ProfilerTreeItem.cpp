/*
 * Creates the shared panel on first use and from then on only shows or hides it, so its rows
 * outlast being switched off.
 */
#include "devtools/tree/ProfilerTreeItem.h"

#include "base/reflection/Register.h"
#include "engine/content/Instantiate.h"

namespace RQFrame {

RQ_CLASS(ProfilerTreeItem, BuiltinItem)
    .Field("tog_tree", &ProfilerTreeItem::tog_tree)
    .Field("treeTemplate", &ProfilerTreeItem::treeTemplate);

void ProfilerTreeItem::OnStarted() {
  // Set before the handler is bound, so that it cannot call `Switch` and reveal a hidden panel.
  tog_tree->SetIsOn(bool(tree));
  tog_tree->ValueChanged += Bind(this, &ProfilerTreeItem::Switch);
}

void ProfilerTreeItem::Switch(bool on) {
  if (!tree) {
    tree = Instantiate(treeTemplate, Canvas::Of(GetTransform())->GetTransform());
    tree->GetTransform()->SetAsFirstSibling();  // beneath the overlay's other elements
  }
  tree->GetSceneObject()->SetActive(on);
}

}  // namespace RQFrame
