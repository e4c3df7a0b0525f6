#pragma once

#include "actions/model/CCFiniteTimeAction.h"

// These set a flag of a `CCSprite` when they are started. On any other node that is a `NotSupportedError`.

namespace RQAction {

class CCFlipX : public CopyableAs<CCFlipX, CCActionInstant> {
 public:
  explicit CCFlipX(bool flip = false) : flip_(flip) {}

  virtual bool InitWithFlipX(bool flip);

  void StartWithTarget(CCNode* target) override;
  FiniteActionPointer Reverse() override { return New<CCFlipX>(!flip_); }

 protected:
  void InitFromArguments() override { InitWithFlipX(flip_); }

 private:
  bool flip_;
};

class CCFlipY : public CopyableAs<CCFlipY, CCActionInstant> {
 public:
  explicit CCFlipY(bool flip = false) : flip_(flip) {}

  virtual bool InitWithFlipY(bool flip);

  void StartWithTarget(CCNode* target) override;
  FiniteActionPointer Reverse() override { return New<CCFlipY>(!flip_); }

 protected:
  void InitFromArguments() override { InitWithFlipY(flip_); }

 private:
  bool flip_;
};

}  // namespace RQAction
