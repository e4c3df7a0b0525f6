/*
 * Computes the node's colour from the one it had when the action started, either by adding an
 * offset or by blending towards a goal. Each step works from that stored colour, so rounding does
 * not build up from frame to frame.
 */
#include "actions/appearance/Tints.h"

#include "actions/nodes/CCNodeRGBA.h"

namespace RQAction {

bool CCTintBy::InitWithDuration(float duration, int16_t red, int16_t green, int16_t blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
  return CCActionInterval::InitWithDuration(duration);
}

void CCTintBy::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  // Taken anew at each start, so a second run adds its offset to the result of the first.
  if (const auto* coloured = Cast<ICCRGBAProtocol>(target)) from_ = coloured->Color();
}

void CCTintBy::Update(float time) {
  auto* coloured = Cast<ICCRGBAProtocol>(Target());
  if (!coloured) return;
  // A channel at 250 with an offset of 20 ends at 270, which wraps to 14. The reverse goes from 14
  // to -6, which wraps back to 250.
  const auto channel = [time](float from, float delta) { return WrapToByte(from + delta * time); };
  coloured->SetColor({channel(from_.R, red_), channel(from_.G, green_), channel(from_.B, blue_)});
}

bool CCTintTo::InitWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  to_ = {red, green, blue};
  return CCActionInterval::InitWithDuration(duration);
}

void CCTintTo::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  if (const auto* coloured = Cast<ICCRGBAProtocol>(target)) from_ = coloured->Color();
}

void CCTintTo::Update(float time) {
  if (auto* coloured = Cast<ICCRGBAProtocol>(Target())) coloured->SetColor(CCColor4B::Lerp(from_, to_, time));
}

}  // namespace RQAction
