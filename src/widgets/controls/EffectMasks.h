#pragma once

#include "engine/ui/masks/Mask.h"
#include "engine/ui/masks/RectMask.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A mask that also clips the renderers below it whose shader has the tag "ParticleMask" "true". Their materials get
/// its rectangle as "_ClipRect": left, bottom, right and top, in -1..1 across the canvas camera's picture.
template <class Base>
class EffectMask : public Base {
 public:
  /// Runs when the mask starts, is enabled or changes its size. Call it after a move, or after adding an effect.
  void SetFxClipRect();

 protected:
  void OnStarted() override { Base::OnStarted(), SetFxClipRect(); }
  void OnEnabled() override { Base::OnEnabled(), SetFxClipRect(); }
  void OnRectChanged() override { Base::OnRectChanged(), SetFxClipRect(); }
};

class MaskEx : public EffectMask<Mask> {};
class RectMask2dEx : public EffectMask<RectMask> {};

}  // namespace RQFrame
