/*
 * Runs an action on a scene object through a node made for that one run, so that several runs on
 * one object stay apart. The owner's release list keeps the node. A run that is not a loop gets a
 * last step that disposes of the node and takes it off the list; a loop stays listed until
 * something else releases it.
 */
#include "actions/callbacks/CCCallFunc.h"
#include "actions/composite/CCSequence.h"
#include "actions/nodes/CCNodeRGBA.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {
namespace {

using namespace RQAction;

template <class Node>
std::shared_ptr<Node> RunOnNewNode(Handle<RQBehaviour> owner, Handle<SceneObject> object,
                                   std::shared_ptr<CCAction> action, bool is_loop) {
  auto node = New<Node>();
  if (!is_loop) {
    const auto finish = [owner, node] {
      node->Dispose();
      // If the action's last deed was to destroy the owner, the node has been released already.
      ExtendReleaseList::removeFromReleaseListAndRelease(owner.Get(), node);
    };
    // The clean-up runs as the second part of a sequence, so the action must be a finite one here.
    // A loop is passed on as it is.
    action = New<CCSequence>(Cast<CCFiniteTimeAction>(action), New<CCCallFunc>(finish));
  }
  // The node is listed before the action starts, so `finish` finds it there however early it runs.
  ExtendReleaseList::addToReleaseListAndRetain(owner.Peek(), node);
  node->CombineSceneObject(object);
  node->RunAction(std::move(action));
  return node;
}

}  // namespace

std::shared_ptr<CCNode> RQBehaviour::RunAction(Handle<SceneObject> object, std::shared_ptr<CCAction> action,
                                               bool is_loop) {
  return RunOnNewNode<CCNode>(this, object, std::move(action), is_loop);
}

std::shared_ptr<CCNodeRGBA> RQBehaviour::RunActionRGBA(Handle<SceneObject> object, std::shared_ptr<CCAction> action,
                                                       bool is_loop) {
  return RunOnNewNode<CCNodeRGBA>(this, object, std::move(action), is_loop);
}

}  // namespace RQFrame
