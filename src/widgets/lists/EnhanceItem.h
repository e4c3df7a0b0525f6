#pragma once

#include "engine/ui/graphics/Image.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One item of an `EnhanceScrollView`. Its image is white while it is in the centre, and grey otherwise.
class EnhanceItem : public Component {
 public:
  /// Its place in the view's list.
  int CurveOffSetIndex = 0;
  /// Its rank from the left, as of the view's last sorting.
  int RealIndex = 0;
  /// What it adds to the scroll value to find its place on the curves.
  float CenterOffSet = 0.0f;

  /// The image of the item that came to a centre last. Creating an item resets it to that of the object "currentSkin",
  /// if the scene has one.
  static Handle<Image> GetCurrentImage() { return current_image_; }

  /// Moves the item to the centre of the view that was created last. A button on the item calls this.
  virtual void OnClickEnhanceItem();
  virtual void SetSelectState(bool isCenter) { CenterFocus(isCenter); }
  virtual void CenterFocus(bool isCenter);

  void UpdateScrollViewItems(float x, float depth, int depthFactor, float itemCount, float y, float scale);

 protected:
  virtual void OnStart() {}
  virtual void OnAwake() {}
  /// Draws the item after that share of its siblings.
  virtual void SetItemDepth(float depth, int depthFactor, float itemCount);

  void OnCreated() override;
  void OnStarted() override { OnStart(); }

  /// The first image at or below the item.
  Handle<Image> image;

 private:
  static inline Handle<Image> current_image_;
};

}  // namespace RQFrame
