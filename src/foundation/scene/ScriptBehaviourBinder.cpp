#include "foundation/scene/ScriptBehaviourBinder.h"

#include "base/reflection/Register.h"
#include "foundation/scene/RQBehaviourClassTool.h"

namespace RQFrame {

RQ_CLASS(ScriptBehaviourBinder, RQBehaviour).Field("scriptName", &ScriptBehaviourBinder::scriptName);

void ScriptBehaviourBinder::BindScript() {
  if (std::exchange(is_bound_, true) || scriptName.empty()) return;
  if (scriptName == "LanguageExt") scriptName = "RQFrame.LanguageExt";
  RQBehaviourClassTool::AddScriptBehaviourUIPanel(GetSceneObject(), scriptName);
}

}  // namespace RQFrame
