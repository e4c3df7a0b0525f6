#pragma once

#include <cstdint>

#include "actions/model/CCActionInterval.h"

// These need an `ICCRGBAProtocol` node. Opacity is not clamped: under an ease that overshoots it wraps around.

namespace RQAction {

/// From 0 to 255, whatever the opacity was.
class CCFadeIn : public CopyableAs<CCFadeIn, CCActionInterval> {
 public:
  explicit CCFadeIn(float duration) : CopyableAs(duration) {}

  void Update(float time) override;
  FiniteActionPointer Reverse() override;
};

/// From 255 to 0, whatever the opacity was.
class CCFadeOut : public CopyableAs<CCFadeOut, CCActionInterval> {
 public:
  explicit CCFadeOut(float duration) : CopyableAs(duration) {}

  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCFadeIn>(Duration); }
};

/// From the node's opacity to a given one.
class CCFadeTo : public CopyableAs<CCFadeTo, CCActionInterval> {
 public:
  CCFadeTo(float duration, uint8_t opacity) { InitWithDuration(duration, opacity); }

  bool InitWithDuration(float duration, uint8_t opacity);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 private:
  uint8_t from_ = 0;
  uint8_t to_ = 0;
};

}  // namespace RQAction
