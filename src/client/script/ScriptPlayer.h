#pragma once

#include <functional>

#include "client/script/InputScript.h"
#include "foundation/routines/Routine.h"

namespace RQFrame {

/// Plays an input script. It touches and types through `InputSource`, as a window does, so the game cannot tell it
/// from a person. Main thread only.
class ScriptPlayer {
 public:
  using TakePicture = std::function<void(const std::string& name)>;

  ScriptPlayer(InputScript script, TakePicture take_picture);
  ScriptPlayer(const ScriptPlayer&) = delete;

  /// Goes on as far as it can without another frame. Call it between frames. What a step throws passes to the caller.
  void Advance() { routine_->Run(); }

  /// The step that is under way; null once the script has ended.
  const ScriptStep* CurrentStep() const { return next_ < script_.Steps.size() ? &script_.Steps[next_] : nullptr; }

 private:
  Steps Play();
  Steps Perform(ScriptStep step);
  Steps WaitUntil(std::function<bool()> is_done);
  /// Lets a frame pass, after tapping whatever is to be accepted and has come.
  Steps Idle();
  Steps Touch(std::string node, Vector2 offset);

  InputScript script_;
  TakePicture take_picture_;
  size_t next_ = 0;
  std::vector<ScriptStep> to_accept_;
  std::shared_ptr<Routine> routine_;
};

}  // namespace RQFrame
