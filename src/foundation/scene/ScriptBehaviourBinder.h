#pragma once

#include <string>

#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// Lets a template carry a script that it knows only by name: attaches that class to its own object when it is created.
class ScriptBehaviourBinder : public RQBehaviour {
 public:
  /// The class's full name.
  std::string scriptName;

  /// Attaches the script ahead of the binder's creation. Only the first call does anything.
  void BindScript();

 protected:
  /// In place of the base's step: the binder has no members to bind, and never counts as awake.
  void OnCreated() override { BindScript(); }

 private:
  bool is_bound_ = false;
};

}  // namespace RQFrame
