#pragma once

#include <string>
#include <unordered_set>

#include "devtools/tree/items/NodeItemBase.h"

namespace RQFrame {

/// The base of the tools that count in the target's active subtree, each frame while their toggle is on. The figure is
/// that of all the distinct things seen since the toggle went on, so it never falls.
class NodeItemCounter : public NodeItemBase {
 public:
  Handle<Toggle> tog;
  /// Its text at the start is the label; the figure goes on a second line.
  Handle<Text> info;

 protected:
  /// Calls `Count` for what there is now.
  virtual void CountIn(const SceneObject& target) = 0;
  /// Null is ignored.
  void Count(Handle<EngineObject> thing);

  void OnStarted() override;
  void OnFrame() override;

 private:
  void Switch(bool on);

  std::string label_;
  std::unordered_set<uint64_t> seen_;
};

/// Counts scene objects.
class TreeItemSceneObjectSt : public NodeItemCounter {
 protected:
  void CountIn(const SceneObject& target) override;
};

/// Counts the materials of the renderers that some camera sees.
class TreeItemRenderSt : public NodeItemCounter {
 public:
  bool checkEnable(Handle<SceneObject> target) const override;

 protected:
  void CountIn(const SceneObject& target) override;
};

/// Counts the materials of the UI.
class TreeItemCanvasRenderSt : public NodeItemCounter {
 public:
  bool checkEnable(Handle<SceneObject> target) const override;

 protected:
  void CountIn(const SceneObject& target) override;
};

}  // namespace RQFrame
