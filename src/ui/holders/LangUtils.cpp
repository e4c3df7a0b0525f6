/*
 * Adds a translating component whose class is looked up by name at run time. A class once found is
 * shared by all instances; after a failed lookup, the next start tries again.
 */
#include "ui/holders/LangUtils.h"

#include "base/reflection/Register.h"
#include "foundation/scene/RQBehaviourClassTool.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {

RQ_CLASS(LangUtils, Component).Field("LangKey", &LangUtils::LangKey);

void LangUtils::OnStarted() {
  if (LangKey.empty()) return;
  if (!LanguageExtType) LanguageExtType = RQBehaviourClassTool::GetTypeByName("RQFrame.LanguageExt");
  if (LanguageExtType) SceneObjectExtension::GetOrAddComponent(GetSceneObject(), *LanguageExtType);
}

}  // namespace RQFrame
