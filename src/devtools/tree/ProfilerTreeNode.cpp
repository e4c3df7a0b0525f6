/*
 * Shows one scene object as a row and passes the row's toggles on to it. Expanding asks the tree
 * for a row for each direct child, and folding has those rows removed. A removed row folds in turn
 * when it is destroyed, so a whole branch goes level by level.
 */
#include "devtools/tree/ProfilerTreeNode.h"

#include "base/reflection/Register.h"
#include "devtools/tree/ProfilerSceneTree.h"

namespace RQFrame {
namespace {

constexpr float kIndent = 8.0f;

}  // namespace

RQ_CLASS(ProfilerTreeNode, Component)
    .Field("tog_children", &ProfilerTreeNode::tog_children)
    .Field("tog_active", &ProfilerTreeNode::tog_active)
    .Field("txt_name", &ProfilerTreeNode::txt_name)
    .Field("panel_container", &ProfilerTreeNode::panel_container);

void ProfilerTreeNode::setNode(Handle<ProfilerSceneTree> hierarchy, Handle<ProfilerTreeNode> parent,
                               Handle<Transform> target, const std::vector<Handle<SceneObject>>& items) {
  tree_ = hierarchy;
  target_ = target->GetSceneObject();
  if (parent) depth_ = parent->depth_ + 1;

  // A root stays at 0, and a row at depth 3 moves 24 units to the right.
  tog_children->GetRectTransform()->SetAnchoredPosition({kIndent * static_cast<float>(depth_), 0.0f});
  txt_name->SetText(target_->Name());
  // Both toggles get their first values before the handlers are bound, so that filling the row
  // neither expands it nor touches the target.
  tog_children->SetIsOn(false);
  tog_active->SetIsOn(target_->ActiveSelf());
  tog_children->ValueChanged += Bind(this, &ProfilerTreeNode::doSwitchChildren);
  tog_active->ValueChanged += Bind(this, &ProfilerTreeNode::doSwitchActive);
  for (const auto& item : items) item->GetTransform()->SetParent(panel_container, Placement::KeepLocal);
}

void ProfilerTreeNode::OnCreated() {
  back_ = GetComponent<Image>();
  // The row's normal colour, kept because `OnFrame` overwrites it on the image.
  active_color_ = back_->GetColor();
}

void ProfilerTreeNode::OnFrame() {
  // Checked each frame, because an ancestor or other code can change the activity without this row
  // being told.
  if (target_) back_->SetColor(target_->ActiveInHierarchy() ? active_color_ : inactiveColor);
}

void ProfilerTreeNode::doSwitchActive(bool on) {
  if (target_) target_->SetActive(on);
}

// Each new row goes directly after this one, so the last child comes first.
void ProfilerTreeNode::Expand() {
  // Rows that are already there are kept, so expanding twice does not double them.
  if (!target_ || !child_rows_.empty()) return;
  const auto children = target_->GetTransform()->Children();
  // Children A, B, C are added as C, B, A, and so read A, B, C below this row.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    child_rows_.push_back(tree_->addNode(this, *child));
  }
}

void ProfilerTreeNode::Fold() {
  // The list is emptied first, so the fold on destruction finds no rows that were removed before.
  for (const auto& row : std::exchange(child_rows_, {})) tree_->removeNode(row);
}

}  // namespace RQFrame
