/*
 * Finds texts by walking the parsed language file one key part at a time, and fills numbered
 * placeholders. Each lookup reads the current `LangConfig`, so a change of language shows at the
 * next call.
 */
#include "environment/TextLanguage.h"

#include "base/text/Text.h"
#include "base/values/JsonAccess.h"
#include "foundation/log/Log.h"

namespace RQFrame {

std::string TextLanguage::GetText(const std::string& key) const {
  if (key.empty() || !IsReady()) return "";
  const Json* value = LangConfig.get();
  for (const std::string& part : Split(key, '.')) {
    value = FindMember(*value, part);
    if (!value) {
      Log::Error("[TextLanguage] 多语言翻译器：json中没有配置key = " + key);
      return "";
    }
  }
  return JsonText(*value);
}

std::string TextLanguage::SetFormatParams(std::string text, const std::optional<std::vector<Value>>& args) {
  if (!args) {
    Log::Error("[LangManager] SetFormatParams lang args is null");
    return text;
  }
  for (size_t index = 0; index < args->size(); ++index) {
    if (const Value& argument = (*args)[index]; argument.IsNull()) {
      Log::Error(Concat("[LangManager] SetFormatParams lang args is null in ", index));
    } else {
      // "{1} of {2}" with 3 and 10 becomes "3 of {2}" and then "3 of 10".
      text = Replace(text, Concat("{", index + 1, "}"), argument.ToString());
    }
  }
  return text;
}

}  // namespace RQFrame
