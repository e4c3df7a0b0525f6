#pragma once

#include <memory>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A flip-book on the image of its object. The image's own sprite stands for frame 0, so the first step shows frame 1.
class SequenceFrameAnim : public Component {
 public:
  std::vector<std::shared_ptr<Sprite>> spritesList;
  /// In scaled seconds.
  float stepInterval = 0.5f;

  int curFrame() const { return frame_; }

  /// Counts from frame 0 again, without changing the image. Enabling does the same.
  void Reset();
  /// Shows a frame; one past the end is frame 0, and a negative one an `OutOfRangeError`. Without frames or an image,
  /// nothing happens.
  void Play(int iFrame);

 protected:
  void OnCreated() override;
  void OnEnabled() override { Reset(); }
  void OnFrame() override;

 private:
  int frame_ = 0;
  float elapsed_ = 0.0f;
};

}  // namespace RQFrame
