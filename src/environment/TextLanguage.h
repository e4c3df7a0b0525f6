#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/Format.h"
#include "base/values/Json.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Localised texts by dotted key, from the loaded language file. Main thread only.
class TextLanguage : public Object {
 public:
  /// The parsed file; null until one is loaded.
  std::shared_ptr<const Json> LangConfig;

  bool IsReady() const { return LangConfig != nullptr; }

  /// The text at "menu.start". "" when no file is loaded, and, with an error line, when the file lacks the key.
  std::string GetText(const std::string& key) const;

  /// That text as a composite format, counting from "{0}". Throws `FormatError` when the two do not fit.
  std::string GetText(const std::string& key, const std::vector<Value>& args) const {
    return FormatValues(GetText(key), args);
  }
  template <class First, class... Rest>
  std::string GetText(const std::string& key, const First& first, const Rest&... rest) const {
    return Format(GetText(key), first, rest...);
  }

  /// Replaces "{1}", "{2}"... in turn, counting from 1. A null argument is logged, and its placeholder stays.
  static std::string SetFormatParams(std::string text, const std::optional<std::vector<Value>>& args);
};

}  // namespace RQFrame
