#pragma once

#include "actions/model/CCActionInterval.h"
#include "actions/values/CCColors.h"

// These need an `ICCRGBAProtocol` node. Channels wrap around, which is why a tint and its reverse always cancel.

namespace RQAction {

/// Adds to the channels of the node's colour.
class CCTintBy : public CopyableAs<CCTintBy, CCActionInterval> {
 public:
  CCTintBy(float duration, int16_t red, int16_t green, int16_t blue) { InitWithDuration(duration, red, green, blue); }

  bool InitWithDuration(float duration, int16_t red, int16_t green, int16_t blue);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCTintBy>(Duration, -red_, -green_, -blue_); }

 private:
  int16_t red_ = 0;
  int16_t green_ = 0;
  int16_t blue_ = 0;
  CCColor3B from_;
};

/// From the node's colour to a given one.
class CCTintTo : public CopyableAs<CCTintTo, CCActionInterval> {
 public:
  CCTintTo(float duration, uint8_t red, uint8_t green, uint8_t blue) { InitWithDuration(duration, red, green, blue); }

  bool InitWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 private:
  CCColor3B from_;
  CCColor3B to_;
};

}  // namespace RQAction
