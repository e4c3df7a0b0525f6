#pragma once

#include "actions/nodes/CCNode.h"
#include "actions/values/CCTypes.h"

namespace RQAction {

/// What fades and tints need of a node. On any other node they take their time and change nothing.
class ICCRGBAProtocol {
 public:
  virtual ~ICCRGBAProtocol() = default;

  virtual CCColor3B Color() const = 0;
  virtual void SetColor(CCColor3B color) = 0;
  virtual uint8_t Opacity() const = 0;
  virtual void SetOpacity(uint8_t opacity) = 0;
};

/// A node with an opacity, for its object's canvas group, and a colour, for its UI renderers. It begins opaque and
/// white whatever the object looks like: neither is read at binding.
class CCNodeRGBA : public CCNode, public ICCRGBAProtocol {
 public:
  /// Back to opaque and white, without touching the object.
  bool Init() override;

  CCColor3B Color() const override { return color_; }
  void SetColor(CCColor3B color) override;
  uint8_t Opacity() const override { return opacity_; }
  void SetOpacity(uint8_t opacity) override;

  // Nodes have no parents to inherit from, so what is displayed is what was set, and the cascade flags are only kept.

  virtual CCColor3B DisplayedColor() const { return color_; }
  virtual uint8_t DisplayedOpacity() const { return opacity_; }
  virtual bool IsOpacityModifyRGB() const { return false; }
  virtual void SetIsOpacityModifyRGB(bool) {}
  virtual bool CascadeColorEnabled() const { return cascade_color_; }
  virtual void SetCascadeColorEnabled(bool enabled) { cascade_color_ = enabled; }
  virtual bool CascadeOpacityEnabled() const { return cascade_opacity_; }
  virtual void SetCascadeOpacityEnabled(bool enabled) { cascade_opacity_ = enabled; }

 private:
  uint8_t opacity_ = 255;
  CCColor3B color_ = CCTypes::CCWhite;
  bool cascade_color_ = false;
  bool cascade_opacity_ = false;
};

/// A colour node with two flags for the flip actions to set and the game to read.
class CCSprite : public CCNodeRGBA {
 public:
  bool FlipX = false;
  bool FlipY = false;
};

}  // namespace RQAction
