/*
 * Settles the language of the texts and puts its parsed file behind the shared lookup. `Init`
 * prefers the stored choice to the device's, has `VersionConfigManager` load the file, and
 * `ApplyFile` then sets code and texts together and caches the file. Matching the device language
 * needs `LanguageList`, so the environment file must be applied before `Init`; otherwise a user
 * without a stored choice gets "EN".
 */
#include "environment/LanguageManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/text/Text.h"
#include "base/values/JsonAccess.h"
#include "engine/app/KeyValueStore.h"
#include "environment/VersionConfigManager.h"
#include "foundation/log/Log.h"
#include "foundation/objects/RQCallback.h"
#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKParamType.h"

namespace RQFrame {
namespace {

std::string FileNameFor(const std::string& lang_type) { return "L" + lang_type; }

std::string Shown(const std::string& text) { return text.empty() ? "空" : text; }

bool NamesTraditionalChinese(const std::string& device_language) {
  constexpr std::string_view kSigns[] = {"HK", "TW", "MO", "HANT"};
  return std::ranges::any_of(kSigns, [&](std::string_view sign) { return Contains(device_language, sign); });
}

}  // namespace

void LanguageManager::Init(Action on_loaded) {
  const std::string chosen = GetLangTypeFromSavedOrDevices();
  // An absent `LangType` equals no text, so the first call loads a file.
  if (chosen == LangType) return RQCallback::Call(on_loaded);
  InitFromLocalFile(chosen, std::move(on_loaded));
}

void LanguageManager::InitFromLocalFile(const std::string& lang_type, Action on_loaded) {
  const auto on_text = [this, lang_type, on_loaded](const std::optional<std::string>& text) {
    ApplyFile(lang_type, text);
    RQCallback::Call(on_loaded);
  };
  VersionConfigManager::Instance()->LoadConfig("zone/", FileNameFor(lang_type), Bind(this, on_text));
}

void LanguageManager::ApplyFile(const std::string& lang_type, const std::optional<std::string>& text) {
  std::shared_ptr<const Json> data;
  // Text that does not parse leaves `data` null and joins the case of the missing file: the
  // function returns before it touches the current language.
  if (text) Log::Try([&] { data = std::make_shared<const Json>(ParseJson(*text)); });
  if (!data) return Log::Error("[LanguageManager] 加载本地多语言失败 Path：" + FileNameFor(lang_type));
  // Not stored, because a code derived from the device would then pass for the user's choice and
  // hide later changes of the device language.
  SetLangTypeData(lang_type, data, false);
  AddStreamCache(FileNameFor(lang_type), data);
}

std::string LanguageManager::GetLangTypeFromSavedOrDevices() {
  // Asked even when a stored choice will win, since the call also sets `Country`.
  const std::string device_choice = GetProxyLang();
  const std::string stored = KeyValueStore::GetString(KEY_LANGUAGE_TYPE);
  Log::InfoToFile("[LanguageManager] GetLangTypeFromSavedOrDevices 存储语言:" + Shown(stored));
  return stored.empty() ? device_choice : stored;
}

std::string LanguageManager::GetProxyLang() {
  const std::string device_language = ToUpper(GetSystemLanguage());
  const std::vector<std::string> parts = Split(device_language, ',');
  if (parts.size() >= 2) Country = parts[1];

  if (!LanguageList || LanguageList->empty()) {
    Log::Error("[LanguageManager] LanguageList is null");
    return DEFAULT_EN;
  }
  // The order of the list decides if several codes fit.
  const auto chosen = std::ranges::find_if(*LanguageList, [&](const auto& code) { return parts[0].starts_with(code); });
  if (chosen == LanguageList->end()) return DEFAULT_EN;
  // "ZH-HANT,TW" matches the code "ZH", and the sign "HANT" then turns it into "TW", whether or
  // not the list offers that. The signs are sought in the whole text, so the country part alone
  // can decide.
  return *chosen == Language::ZH && NamesTraditionalChinese(device_language) ? Language::TW : *chosen;
}

std::string LanguageManager::GetSystemLanguage() const {
  std::string language;
  try {
    language = gd::ProxySDK::getInstance()->getParam(gd::ProxySDKParamType::LANGUAGE, "");
  } catch (...) {
    Log::Error("[LanguageManager] Error GetSystemLanguage gd.ProxySDK.getInstance.getParam LANGUAGE: " +
               CurrentErrorMessage());
  }
  Log::InfoToFile("[LanguageManager] GetSystemLanguage 系统语言:" + Shown(language));
  return language;
}

void LanguageManager::SetLangTypeData(const std::string& lang_type, std::shared_ptr<const Json> data, bool is_storage) {
  LangType = lang_type;
  // Only the data behind `textLang` changes, so readers that keep the lookup get the new language.
  textLang->LangConfig = std::move(data);
  if (is_storage) KeyValueStore::SetString(KEY_LANGUAGE_TYPE, lang_type);
}

void LanguageManager::AddStreamCache(const std::string& path, std::shared_ptr<const Json> data) {
  stream_caches_.try_emplace(path, std::move(data));
}

std::shared_ptr<const Json> LanguageManager::GetStreamCache(const std::string& path) const {
  return ContainsKeyWithCache(path) ? stream_caches_.at(path) : nullptr;
}

}  // namespace RQFrame
