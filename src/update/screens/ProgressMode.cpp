#include "update/screens/ProgressMode.h"

#include "environment/LanguageManager.h"

namespace RQFrame {

std::string ProgressMode::GetStateName(int32_t stateIndex) {
  if (stateIndex < 0 || stateIndex >= std::ssize(StateName) || StateName[stateIndex].empty()) return "";
  return LanguageManager::Instance()->textLang->GetText(std::string(StateName[stateIndex]));
}

}  // namespace RQFrame
