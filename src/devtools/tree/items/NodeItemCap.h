#pragma once

#include "devtools/tree/items/NodeItemBase.h"
#include "engine/ui/controls/Button.h"

namespace RQFrame {

/// The base of the tools that measure what the target's active subtree costs to draw. A click measures once in each of
/// ten frames, which it blocks, and then shows the mean.
class NodeItemCap : public NodeItemBase {
 public:
  /// Its target graphic is a raw image, which shows what the measured cameras drew.
  Handle<Button> btn_test;
  Handle<Text> txt_test;

 protected:
  /// One measurement of a live target, in milliseconds.
  virtual float doTestStep(const std::shared_ptr<RenderTexture>& rt) = 0;

  void OnStarted() override;
  void OnDestroyed() override { RenderTexture::ReleaseTemporary(temporary_); }

 private:
  Steps RunTest(int steps);
  std::shared_ptr<RenderTexture> RequireTexture();

  std::shared_ptr<RenderTexture> temporary_;
};

class TreeItemRenderCap : public NodeItemCap {
 public:
  bool checkEnable(Handle<SceneObject> target) const override;

 protected:
  float doTestStep(const std::shared_ptr<RenderTexture>& rt) override;
};

class TreeItemUICap : public NodeItemCap {
 public:
  bool checkEnable(Handle<SceneObject> target) const override;

 protected:
  float doTestStep(const std::shared_ptr<RenderTexture>& rt) override;
};

}  // namespace RQFrame
