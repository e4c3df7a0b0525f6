#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class BaseStage;
class PopLayout;

/// Makes a stage's panels and scene invisible while a pop-up hides the stage: one with a blurred background, if its
/// stack allows those, or one that has been marked with `SetHideStage`. Each stage owns one. Main thread only.
class StageHideHelper : public Object {
 public:
  explicit StageHideHelper(Handle<BaseStage> baseStage) : stage_(baseStage) {}

  // From the pop-up stack.

  /// The pop-up has been shown.
  void CheckHide(const std::shared_ptr<PopLayout>& pop, bool isOpenBlur);
  /// The pop-up has been removed.
  void CheckShow(const std::shared_ptr<PopLayout>& pop, bool isOpenBlur);
  /// Brings the stage in line with its open pop-ups.
  void CheckAuto() { SetStatus(GetHideStatus()); }

  /// Mark and unmark a pop-up. Null is ignored.
  void SetHideStage(const std::shared_ptr<PopLayout>& pop) { Mark(pop, true); }
  void SetShowStage(const std::shared_ptr<PopLayout>& pop) { Mark(pop, false); }

  /// Whether one of the stage's open pop-ups hides it.
  bool GetHideStatus() const;
  /// Hides or shows the stage, unless that was the last thing done here.
  void SetStatus(bool isHide);
  void Hide();
  void Show();

  /// Forgets the stage, so that nothing more happens to it.
  void Clear() { stage_ = nullptr; }

 private:
  void Mark(const std::shared_ptr<PopLayout>& popup, bool hides_stage);
  void ApplyToPanelsAndScene(void (*apply)(Handle<SceneObject>));

  Handle<BaseStage> stage_;
  bool is_hidden_ = false;
};

}  // namespace RQFrame
