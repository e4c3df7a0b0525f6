#pragma once

#include <optional>

#include "dice/DiceResultAsset.h"
#include "engine/scene/Scene.h"

namespace RQFrame {

/// Replays a recorded roll on a set of three dice, one sample to a physics step, so that it ends on faces of the game's
/// choosing: the icons are moved round the die beforehand. Main thread only.
///
/// The dice are the object's first three children. Each has a child "TrDianshu" with six anchors in face order, and
/// each anchor a child "icon".
class ResultPlayBack final : public Component {
 public:
  std::vector<std::shared_ptr<DiceResultAsset>> Result;
  std::shared_ptr<DiceResultAsset> Curr;
  bool IsStartPlayBack = false;
  PerDie<Handle<Transform>> Dice;
  Action CB;
  int FrameCount = 0;
  int CollisonFrameIndex = 0;
  /// The sound of a roll's first three collisions, and that of the later ones.
  Action AudioEffect1;
  Action AudioEffect2;

  /// Each replaces a running playback, and calls `finished` in the step after the last sample. A face outside 1 to 6 or
  /// a bad index is an `OutOfRangeError`, and an unknown name an error line; a running playback then goes on.
  void PlayBack(std::shared_ptr<DiceResultAsset> asset, int result1, int result2, int result3, Action finished);
  void PlayBack(int index, int result1, int result2, int result3, Action finished);
  void PlayBack(std::string_view name, int result1, int result2, int result3, Action finished);

  /// Seats the icons so that `Curr` ends on these faces, wherever earlier rolls left them.
  void SetResult(int result1, int result2, int result3);
  /// Moves a die's icons, from where they sit now, so that the one on anchor `target` comes to anchor `origin`.
  void OffsetResult(Handle<Transform> die, int origin, int target);

 protected:
  void OnCreated() override;
  void OnPhysicsStep() override;

 private:
  using Icons = std::array<Handle<Transform>, kDieFaces>;

  void Begin(std::shared_ptr<DiceResultAsset> asset, const PerDie<int>& faces, Action finished);
  void RestoreIcons(int die);
  bool ApplySamples();
  void SoundCollision();
  void Finish();

  /// Each die's icons in face order, noted before they are first moved.
  PerDie<std::optional<Icons>> icons_by_face_;
};

}  // namespace RQFrame
