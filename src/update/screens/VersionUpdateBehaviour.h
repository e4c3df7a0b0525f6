#pragma once

#include <cstdint>

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// The script of the update screen. It opens the notice and, once the user agrees, starts the update and shows its
/// progress. The template may leave out any part, but `lbPercent` needs the bar.
class VersionUpdateBehaviour : public RQBehaviour {
 public:
  /// Carries a slider, and is hidden until the update starts.
  Handle<SceneObject> ProgressBar;
  /// The state; and, while downloading, the percentage with the speed.
  Handle<Text> lbTips;
  Handle<Text> lbPercent;
  Handle<Text> lblVersion;

  /// A light that runs along the bar, at that many units a second, from where the template has it to that local x.
  Handle<SceneObject> l_bar3;
  int32_t BAR_SPEED = 80;
  int32_t MAX_RIGHT_X = 535;

  // For the game's own use.
  Handle<Text> lbStatus;
  Handle<Button> btnHelp;
  Handle<Text> lbVersion;

  /// Opens the notice if the check decided on an update, and else finishes the check.
  void StartShowUpdate();
  void ShowUpdateNotice();
  void Start_ResourceUpdate();

  /// Shows the model thirty times a second, for as long as the screen exists.
  Steps ShowProgress();
  /// `value` is the fraction done, and the speed is in KiB per second.
  void setProgressValue(float value, int32_t netWork_Speed);

  virtual void onUpdateResponse(bool /*isUpdate*/) {}
  virtual void onUpdateComplete(bool /*changed*/) {}

 protected:
  void OnStarted() override;

 private:
  void Refresh();
  void MoveLight() const;

  Vector3 light_rest_position_;
};

}  // namespace RQFrame
