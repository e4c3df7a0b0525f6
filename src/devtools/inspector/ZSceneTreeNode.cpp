#include "devtools/inspector/ZSceneTreeNode.h"

#include "base/reflection/Register.h"
#include "devtools/inspector/PlaceAtOrigin.h"
#include "devtools/inspector/ZSceneHierarchy.h"

namespace RQFrame {
namespace {

constexpr float kWidest = 400.0f;
constexpr float kNarrowest = 100.0f;
constexpr float kIndent = 10.0f;
constexpr float kHeight = 30.0f;

bool IsInspector(const SceneObject& object) { return object.Name() == ZSceneHierarchy::SceneInspectorName; }

}  // namespace

RQ_CLASS(ZSceneTreeNode, Component)
    .Field("rect", &ZSceneTreeNode::rect)
    .Field("txtBindingName", &ZSceneTreeNode::txtBindingName)
    .Field("activeState", &ZSceneTreeNode::activeState)
    .Field("btnExpandOrFoldout", &ZSceneTreeNode::btnExpandOrFoldout)
    .Field("expandImgTrans", &ZSceneTreeNode::expandImgTrans)
    .Field("btnDestroy", &ZSceneTreeNode::btnDestroy)
    .Field("btnDetail", &ZSceneTreeNode::btnDetail);

void ZSceneTreeNode::SetData(Handle<SceneObject> target, int depth) {
  child_rows_.clear();
  target_ = target;
  depth_ = depth;
  SetExpanded(false);

  SetName("__" + target->Name());
  txtBindingName->SetText(target->Name());
  activeState->SetIsOnWithoutNotify(target->ActiveSelf());
  expandImgTrans->GetSceneObject()->SetActive(target->GetTransform()->ChildCount() > 0 && !IsInspector(*target));
  rect->SetSizeDelta({std::max(kWidest - kIndent * static_cast<float>(depth), kNarrowest), kHeight});
}

void ZSceneTreeNode::SetParent(Handle<Transform> parent, int sIndex) {
  Transform& node = *GetTransform();
  PlaceAtOrigin(node, parent);
  sIndex == kAppend ? node.SetAsLastSibling() : node.SetSiblingIndex(sIndex);
}

void ZSceneTreeNode::ExpandOrFoldout() {
  if (!target_) return OnReturnPool();
  is_expanded_ ? FoldoutChild() : ExpandChild();
  SetExpanded(!is_expanded_);
}

// The row leaves its owner's list, which would otherwise pool it again when it has long been reused.
void ZSceneTreeNode::OnReturnPool() {
  FoldoutChild();
  if (const auto parent = std::exchange(parent_row_, nullptr)) {
    std::erase(parent->child_rows_, this);
  } else {
    ZSceneHierarchy::ForgetRootRow(this);
  }
  ZSceneHierarchy::ReturnPool(GetSceneObject());
}

void ZSceneTreeNode::OnStarted() {
  activeState->ValueChanged += Bind(this, &ZSceneTreeNode::SwitchTarget);
  btnExpandOrFoldout->Clicked += Bind(this, &ZSceneTreeNode::ExpandOrFoldout);
  btnDestroy->Clicked += Bind(this, &ZSceneTreeNode::DestroyTarget);
  btnDetail->Clicked += Bind(this, &ZSceneTreeNode::InspectTarget);
}

// A pooled row may lie above this one. Each goes to the end first, so that no index shifts when it takes its place.
void ZSceneTreeNode::ExpandChild() {
  Handle<Transform> previous = GetTransform();
  for (const auto& child : target_->GetTransform()->Children()) {
    if (IsInspector(*child->GetSceneObject())) continue;
    const auto row = child_rows_.emplace_back(ZSceneHierarchy::AppendRow(child->GetSceneObject(), depth_ + 1));
    row->parent_row_ = this;
    row->GetTransform()->SetSiblingIndex(previous->SiblingIndex() + 1);
    previous = row->GetTransform();
  }
}

void ZSceneTreeNode::FoldoutChild() {
  for (const auto& row : std::exchange(child_rows_, {})) {
    if (row) row->OnReturnPool();
  }
}

void ZSceneTreeNode::SetExpanded(bool expanded) {
  is_expanded_ = expanded;
  expandImgTrans->SetLocalEulerAngles({0.0f, 0.0f, expanded ? 0.0f : 90.0f});
}

void ZSceneTreeNode::SwitchTarget(bool active) {
  if (target_) target_->SetActive(active);
}

void ZSceneTreeNode::DestroyTarget() {
  Destroy(target_);
  OnReturnPool();
}

void ZSceneTreeNode::InspectTarget() {
  if (target_) ZSceneHierarchy::CreateGoDetail(target_);
}

}  // namespace RQFrame
