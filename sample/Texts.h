#pragma once

#include "environment/LanguageManager.h"
#include "environment/TextLanguage.h"

namespace Sample {

/// The text of that key in the player's language, with the arguments in place of "{0}", "{1}"...
template <class... Arguments>
std::string Translate(const std::string& key, const Arguments&... arguments) {
  return RQFrame::LanguageManager::Instance()->textLang->GetText(key, arguments...);
}

}  // namespace Sample
