#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/objects/Delegate.h"
#include "environment/Language.h"
#include "environment/TextLanguage.h"
#include "foundation/objects/Singleton.h"

namespace RQFrame {

/// Chooses the language of the client's texts and loads its file. Main thread only.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  static constexpr const char* DEFAULT_EN = Language::EN;
  /// The stored setting that holds the user's own choice.
  static constexpr char KEY_LANGUAGE_TYPE[] = "LANGUAGE_TYPE";

  /// The loaded language's code.
  std::optional<std::string> LangType;
  /// The country part of the device language, in upper case, once the device has given one.
  std::optional<std::string> Country;
  /// The codes that the environment file offers.
  std::optional<std::vector<std::string>> LanguageList;
  /// The one lookup, shared by all readers.
  const std::shared_ptr<TextLanguage> textLang = New<TextLanguage>();

  /// Loads the chosen language; when that is loaded already, calls `on_loaded` at once.
  void Init(Action on_loaded);
  /// `on_loaded` runs in a later frame, also when the file is missing or unreadable and the language stays as it was.
  void InitFromLocalFile(const std::string& lang_type, Action on_loaded);

  /// The user's choice, whether or not it is offered; else `GetProxyLang`.
  std::string GetLangTypeFromSavedOrDevices();
  /// The first offered code that the device language begins with, "TW" for traditional Chinese, and else "EN".
  std::string GetProxyLang();
  /// What the device says, as in "zh-Hant,TW"; "" when it says nothing.
  std::string GetSystemLanguage() const;

  /// Makes `lang_type` current with the parsed file `data`; `is_storage` also keeps it as the user's choice.
  void SetLangTypeData(const std::string& lang_type, std::shared_ptr<const Json> data, bool is_storage);
  void SetLangType(std::string lang_type) { LangType = std::move(lang_type); }
  void SetLanguageList(std::vector<std::string> language_list) { LanguageList = std::move(language_list); }

  /// The parsed files by name ("LEN"). An entry is never replaced, and an absent one reads as null.
  bool ContainsKeyWithCache(const std::string& path) const { return stream_caches_.contains(path); }
  void AddStreamCache(const std::string& path, std::shared_ptr<const Json> data);
  std::shared_ptr<const Json> GetStreamCache(const std::string& path) const;

 private:
  void ApplyFile(const std::string& lang_type, const std::optional<std::string>& text);

  std::unordered_map<std::string, std::shared_ptr<const Json>> stream_caches_;
};

}  // namespace RQFrame
